/*
 * Reports a finished match to the game service and spreads the star points that come back. The
 * report is sent only if a context was stored when the match was requested, since its token
 * identifies the match. Competition prizes are synced first, and a failure there ends the report.
 * Each outcome is written to the context before it is broadcast, so a listener that reads the
 * context on hearing the message finds it filled in.
 */
#include "Application/UseCases/MatchReport.h"

#include "Application/Messages/StarLeagueMessages.h"
#include "Application/Services/GameService/IGameService.h"
#include "Application/Services/GameService/RemoteMatchContext.h"
#include "Application/StarLeague/LocalStarLeague.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <exception>

namespace Quandrel::Games::Vtx {

namespace {

UserCompletesMatchRequest::UserSummary Describe(const UserProfile& profile) {
    return {
        .AvatarId = profile.SelectedAvatar(),
        .BaseName = profile.BaseName(),
        .CustomName = profile.CustomName(),
        .CurWinStreak = profile.Stats().WinStreak,
        .FavCharId = profile.FavouriteCharacter().Id(),
        .IsVip = profile.IsVip(),
        .League = profile.League(),
        .LegendStatus = profile.LegendStatus(),
        .Level = profile.Level().Number,
        .MatchesPlayed = profile.Stats().Played,
        .PlayerSince = profile.CreateTime(),
        .PointsLost = profile.Stats().PointsLost,
        .PointsWon = profile.Stats().PointsWon,
        .SeasonBadges = ToArrayOf(profile.Inventory().SeasonBadges(), [](const auto& badge) { return badge.SeasonNumber; }),
    };
}

} // namespace

bool AppReportsMatch::Execute(const MatchResults& results) {
    const auto context = Resolve<RemoteMatchContextStore>()->TryGet();
    if (context) {
        // Not awaited, so the end of the match is not held up by the network. Report takes its
        // arguments by value because it can outlive the caller's results.
        Report(results, context).DiscardOutcome();
    }
    return static_cast<bool>(context);
}

Task<> AppReportsMatch::Report(MatchResults results, Ref<RemoteMatchContext> context) {
    try {
        // The user is described before the first await, so the request carries the profile as it
        // stood when reporting began, even if it changes during the sync.
        const auto user = Describe(*Profile());
        const auto league = League();

        if ((co_await Use<AppRequestsCompetitionPrizeSync>()->Execute()).IsFailure()) {
            Logger()->Warning("Unable to call UserCompletesMatch. The call to CompetitionPrizeSync failed.");
            Fail(*context);
            co_return;
        }

        const auto result = co_await Resolve<IGameService>()->UserCompletesMatch({
            .CompetitionId = league->CurrentCompetitionId(),
            .Match = {.Duration = results.Duration,
                      .PointsLost = results.Player2.PointsScored,
                      .PointsWon = results.Player1.PointsScored,
                      .Token = context->MatchToken()},
            .User = user,
        });
        if (result.IsFailure()) {
            Fail(*context);
            co_return;
        }

        const UserCompletesMatchResponse& response = result.Value();
        // The league was fetched before the awaits and may no longer be the live one. The points
        // still reach the context and the listeners when this update is skipped.
        if (IsLive(league)) {
            league->Update_CompetitionStatus(response.CompetitionStatus);
            league->Update_Profile(response.StarLeagueProfile);
            league->Save();
        }
        context->UpdateLeaderboard({response.P1PointsAwarded, response.P2PointsAwarded});
        Resolve<IMessageBus>()->Broadcast(StarPointsUpdated{response.P1PointsAwarded, response.P2PointsAwarded});
    } catch (...) {
        Logger()->Warning("Unable to call GameService when UserCompletesMatch.", {Arg::Exception(std::current_exception())});
        // Points that were already handed over stand; otherwise the results screen must stop waiting for them.
        if (!context->TryGetLeaderboardUpdate()) {
            Fail(*context);
        }
    }
}

void AppReportsMatch::Fail(RemoteMatchContext& context) const {
    context.UpdateFailed();
    Resolve<IMessageBus>()->Broadcast(StarPointsUpdateFailed{});
}

} // namespace Quandrel::Games::Vtx
