#include "Client.Platforms.Desktop/Device/StandInGamesService.h"

#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games::Vtx::Desktop {

void StandInGamesService::ShowAchievements() {
    QdLog::Debug("Stand-in games service: the achievements are shown.");
}

Task<> StandInGamesService::SignIn(Callback<void(Android::GamesSignInStatus)> done) {
    using enum Android::GamesSignInStatus;
    const StandInOutcome outcome = co_await AnswerLater(settings->Outcome("standin.achievements"));
    isAuthenticated = outcome == StandInOutcome::Succeed;
    if (isAuthenticated) {
        done(Success);
    } else {
        done(outcome == StandInOutcome::Cancel ? Canceled : InternalError);
    }
}

Task<> StandInGamesService::Acknowledge(Callback<void(bool)> done) {
    const bool succeeded = co_await SucceedsLater(settings->Outcome("standin.achievements"));
    done(succeeded && isAuthenticated);
}

} // namespace Quandrel::Games::Vtx::Desktop
