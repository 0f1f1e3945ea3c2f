/*
 * Holds back both players' star awards until the screen is ready and the model has its update.
 * TryAnimateUpdate may be called after either event: the call that finds both conditions met plays
 * the result, and later calls resolve at once.
 */
#include "Presentation/Screens/MatchResults/StarPointsAnimator.h"

#include "Presentation/Screens/MatchResults/StarEventAward.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::MatchResults {

namespace {

constexpr float Pause = 0.4f; // seconds

} // namespace

// isPending has to read the member through this, as the parameter of the same name has already
// been moved from.
StarPointsAnimator::StarPointsAnimator(std::shared_ptr<const StarPointsModel> model, Ref<StarEventAward> p1Award,
                                       Ref<StarEventAward> p2Award)
    : model(std::move(model)), p1Award(std::move(p1Award)), p2Award(std::move(p2Award)), isPending(this->model->IsPossible()) {}

void StarPointsAnimator::AnimateIn() {
    if (isPending) {
        p1Award->AnimateIn();
        p2Award->AnimateIn();
    }
}

IPromise<> StarPointsAnimator::TryAnimateUpdate() {
    if (!isPending || !screenReady || !model->Updated()) {
        co_return;
    }
    // Cleared before the first suspension, so that a call made while the awards are playing cannot
    // start them again.
    isPending = false;

    if (!model->UpdatedSuccessfully()) {
        co_await Promise<>::All(p1Award->NoConnection(), p2Award->NoConnection());
        co_return;
    }

    // The first count is not awaited yet: the second player's starts 0.4 s later and may overlap
    // it, and both must end before the closing pause.
    const IPromise<> p1Counted = p1Award->EarnStars(model->P1());
    co_await p1Award->Wait(Pause);
    co_await Promise<>::All(p1Counted, p2Award->EarnStars(model->P2()));
    co_await p1Award->Wait(Pause);
}

} // namespace Quandrel::Games::Vtx::Screens::MatchResults
