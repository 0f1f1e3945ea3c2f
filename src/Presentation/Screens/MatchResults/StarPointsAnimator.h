#pragma once

#include "Presentation/Screens/MatchResults/MatchResultsModel.h"
#include "Quandrel.Core/Async/Promise.h"

#include <memory>

namespace Quandrel::Games::Vtx::Screens::MatchResults {

class StarEventAward;

/// Plays both players' star points once the screen is ready for them and the league has answered, in whichever order.
/// It does nothing for a match that could earn none when the screen was built.
class StarPointsAnimator final : public Object {
public:
    StarPointsAnimator(std::shared_ptr<const StarPointsModel> model, Ref<StarEventAward> p1Award, Ref<StarEventAward> p2Award);

    void AnimateIn();
    void ScreenReady() { screenReady = true; }
    /// Resolved at once when there is nothing to play yet, or any more.
    IPromise<> TryAnimateUpdate();

private:
    std::shared_ptr<const StarPointsModel> model;
    Ref<StarEventAward> p1Award;
    Ref<StarEventAward> p2Award;
    bool isPending;
    bool screenReady = false;
};

} // namespace Quandrel::Games::Vtx::Screens::MatchResults
