/*
 * Answers sign-ins and achievement reports later than the call, as a watched setting tells it to.
 * A sign-in sets isAuthenticated, without which a queued report cannot succeed.
 */
#include "Client.Platforms.Desktop/Device/StandInGamesService.h"

#include "Quandrel.Core/Logging/QdLog.h"

#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

void StandInGamesService::ShowAchievements() {
    QdLog::Debug("Stand-in games service: the achievements are shown.");
}

Task<> StandInGamesService::SignIn(Callback<void(Android::GamesSignInStatus)> done) {
    using enum Android::GamesSignInStatus;
    const StandInOutcome answer = co_await AnswerLater(outcome->Get());
    // Set before the callback runs, so that it already sees the new state.
    isAuthenticated = answer == StandInOutcome::Succeed;
    if (isAuthenticated) {
        done(Success);
    } else {
        done(answer == StandInOutcome::Cancel ? Canceled : InternalError);
    }
}

void StandInGamesService::Acknowledge(Callback<void(bool)> done) {
    waiting.push_back({std::move(done), outcome->Get()});
    // Only the report that finds the queue empty starts a pass. Three reports in one frame thus
    // share one AnswerWaiting.
    if (waiting.size() == 1) {
        AnswerWaiting().SurfaceErrors();
    }
}

Task<> StandInGamesService::AnswerWaiting() {
    co_await Task<>::Yield();
    // A report made while these are answered waits for a pass of its own.
    for (const Waiting& report : std::exchange(waiting, {})) {
        if (report.Outcome != StandInOutcome::Silent) {
            report.Done(report.Outcome == StandInOutcome::Succeed && isAuthenticated);
        }
    }
}

} // namespace Quandrel::Games::Vtx::Desktop
