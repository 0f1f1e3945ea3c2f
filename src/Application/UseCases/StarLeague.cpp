/*
 * Keeps the local star league in step with the game service and pays out competition prizes. A
 * prize is first collected and paid locally, and the service is told afterwards;
 * AppRequestsCompetitionPrizeSync repeats that call while the league still awaits an answer.
 * Fetching the leaderboards or the state of the world runs this sync first and stops if it fails.
 * The store may replace the league during any wait, so each answer is applied only if the league
 * that asked is still the current one.
 */
#include "Application/UseCases/StarLeague.h"

#include "Application/AppError.h"
#include "Application/Services/GameService/IGameService.h"
#include "Application/StarLeague/LocalStarLeague.h"
#include "Application/Storage/StarLeagueStorage.h"
#include "Application/UseCases/ResultExtensions.h"
#include "Domain/Economy/Wallet.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Errors/Error.h"
#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

#include <exception>
#include <string>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

// Each currency is paid only if its amount is above zero. A prize of 50 gems and nothing else
// makes one call, to ReceiveCcyHard.
void Pay(UserProfile& profile, const PendingCompetitionPrize& prize) {
    const std::string reason = "Prize for winning competition.";
    if (prize.Credits > FirmCcy::Zero) {
        profile.ReceiveCcyFirm(prize.Credits, reason);
    }
    if (prize.Gems > HardCcy::Zero) {
        profile.ReceiveCcyHard(prize.Gems, reason);
    }
    if (prize.Coins > SoftCcy::Zero) {
        profile.ReceiveCcySoft(prize.Coins, reason);
    }
}

void Update(LocalStarLeague& league, int liveCompetitionId, const GetLeaderboardsResponse& boards) {
    try {
        // The competition terms go in before the status, and both come from the same answer. The
        // league is saved whether or not one of the updates throws.
        league.Update_Competition(liveCompetitionId, boards.Competition.Terms());
        league.Update_CompetitionStatus(boards.CompetitionStatus);
    } catch (...) {
        // A league that refuses a prize has also dropped its record of it.
        league.Save();
        throw;
    }
    league.Save();
}

} // namespace

Ref<LocalStarLeague> StarLeagueUseCase::League() const {
    return Resolve<ILocalStarLeagueStore>()->Get();
}

// Compares a league held since before a wait with the one the store gives out now. Call it after
// each co_await and before writing to the league, or an old league could be updated and saved over
// its successor.
bool StarLeagueUseCase::IsLive(const Ref<LocalStarLeague>& league) const {
    return league == League();
}

// Shared by the sync and by the callback in TellService. An answer that arrives for a replaced
// league is dropped without a trace in the new one.
void StarLeagueUseCase::ConfirmPrize(const Ref<LocalStarLeague>& league, const CollectCompetitionPrizeResponse& response) const {
    if (IsLive(league)) {
        league->RemotePrizeCollectionSucceeded(response.StarLeagueProfile);
        league->Update_CompetitionStatus(response.CompetitionStatus);
        league->Save();
    }
}

StarLeagueCompetitionStatus AppRequestsStarLeagueCompetitionStatus::Execute() {
    // With no status known yet, the caller gets a default one rather than an error.
    return League()->TryGetCompetitionStatus().value_or(StarLeagueCompetitionStatus{});
}

Task<Result<>> AppRequestsCompetitionPrizeSync::Execute() {
    try {
        const auto league = League();
        // With no collection awaiting an answer, the service is not called and the sync succeeds
        // at once.
        if (const auto competitionId = league->IsAwaitingPrizeCollectionResponse()) {
            const auto result = co_await Resolve<IGameService>()->CollectCompetitionPrize({*competitionId});
            if (result.IsSuccess()) {
                ConfirmPrize(league, result.Value());
            }
        }
        co_return Success();
    } catch (...) {
        Logger()->Error("Unable to collect competition prize. The call to the GameService failed.", std::current_exception());
        co_return AppError::RemoteOperationFailed();
    }
}

Task<Result<GetLeaderboardsResponse>> GetLeaderboards::Execute(int limit) {
    // The sync comes first so that an outstanding prize is dealt with before the boards are asked
    // for.
    if ((co_await Use<AppRequestsCompetitionPrizeSync>()->Execute()).IsFailure()) {
        Logger()->Warning("Unable to call GetLeaderboards. The call to CollectCompetitionPrize failed.");
        co_return AppError::RemoteOperationFailed();
    }

    try {
        const auto league = League();
        auto loaded = co_await Resolve<ILeaderboardStorage>()->Load({league->CurrentCompetitionId(), limit});
        if (loaded.IsFailure()) {
            Logger()->Warning("Unable to get leaderboards.",
                              {Arg::String("code", loaded.Error().Code), Arg::String("message", loaded.Error().Message)});
        } else if (IsLive(league)) {
            // The mapper combines the loaded boards with the player's own profile, user id and
            // league profile, so it is built only after the load, from current values.
            const GetLeaderboardsResponseMapper mapper(*Profile(), Resolve<IAuthenticator>()->UserId(), league->Profile());
            const int liveCompetitionId = loaded.Value()->Snapshots->LiveCompetitionId;
            GetLeaderboardsResponse boards = mapper.Map(*loaded.Value());
            Update(*league, liveCompetitionId, boards);
            co_return boards;
        }
    } catch (...) {
        LogStandardError();
    }
    // Reached after a failed load, after an exception, and when the league was replaced during the
    // load. In the last case the boards were fetched for the old league and are not returned.
    co_return AppError::RemoteOperationFailed();
}

Result<UserCollectsCompetitionPrizeSummary> UserCollectsCompetitionPrize::Execute() {
    try {
        // Checked before Collect, so a second call for the same prize ends in an error value
        // instead of a second payment.
        if (!League()->HasCompetitionPrizePendingCollection()) {
            Logger()->Error("UserCollectsCompetitionPrize called when no prize is pending.");
            return Error{.Code = "no_prize_pending"};
        }
        return Collect();
    } catch (...) {
        LogStandardError();
        return Error{.Code = "unhandled_error"};
    }
}

UserCollectsCompetitionPrizeSummary UserCollectsCompetitionPrize::Collect() {
    const auto profile = Profile();
    const auto league = League();
    // Copied before Pay, since the summary needs the old balances. With 100 gems and a prize of
    // 20, HardCcy becomes 100 and 120; a currency the prize lacks shows the same number twice.
    const WalletState before = profile->Wallet().State();

    const PendingCompetitionPrize prize = league->CollectPendingPrize();
    Pay(*profile, prize);
    profile->Save();
    league->Save();

    // Only now: the prize counts as collected, and no trouble with the service may come between that and its payment.
    Guarded([&] { TellService(league, prize.CompetitionId); });

    return {
        .CompetitionsWon = league->Profile().CompetitionsWon,
        .FirmCcy = {before.Firm, profile->Wallet().Firm()},
        .HardCcy = {before.Hard, profile->Wallet().Hard()},
        .SoftCcy = {before.Soft, profile->Wallet().Soft()},
        .IsWinStreak = league->Profile().IsWinStreak(),
        .PrizeTier = prize.Tier,
    };
}

// Does not wait for the answer. The callback carries the league that was collected from, so
// ConfirmPrize can tell whether it is still current. A failure is only logged here.
void UserCollectsCompetitionPrize::TellService(const Ref<LocalStarLeague>& league, int competitionId) {
    ThenMatch(Resolve<IGameService>()->CollectCompetitionPrize({competitionId}),
              Bind(this, &UserCollectsCompetitionPrize::ConfirmPrize, league),
              [](const Error& error) { Logger()->Warning("Unable to collect prize.", error.ToLogArgs()); });
}

Task<> AppRequestsStateOfTheWorld::Execute() {
    try {
        // On a device's first start the guest account is still being made, and the service answers nobody else. However the
        // sign-in ends, the request follows it.
        if (const auto signIn = Resolve<ISignInAnonymously>(); !signIn->IsAuthenticated()) {
            // WhenAny over a single task waits for it to finish without passing on its failure.
            co_await Task<>::WhenAny({signIn->SignInAnonymously_UntilSuccessful()});
        }

        if ((co_await Use<AppRequestsCompetitionPrizeSync>()->Execute()).IsFailure()) {
            Logger()->Warning("Unable to get StateOfTheWorld. The call to CompetitionPrizeSync failed.");
            co_return;
        }

        const auto gameService = Resolve<IGameService>();
        // Not const, because it is replaced below if the store has a new league by the time the
        // answer arrives.
        auto league = League();
        auto result = co_await gameService->GetStateOfTheWorld({league->CurrentCompetitionId()});
        if (!IsLive(league)) {
            // The league was loaded anew while the question was out, as a restart does, and the new league's own question
            // may have failed. So the new one is asked about once more.
            league = League();
            result = co_await gameService->GetStateOfTheWorld({league->CurrentCompetitionId()});
        }

        if (result.IsFailure()) {
            // Each start loads the league without a status, so whatever status it has came from an answer since: its own
            // question's, the boards' or a match report's. A failure leaves that be rather than take the panel's caption.
            Logger()->Warning("Unable to get StateOfTheWorld.");
        } else if (IsLive(league)) {
            // The league is checked again because the second request is a wait too. If it was
            // replaced once more, this answer is dropped and no third request is made.
            league->Update_CompetitionStatus(result.Value().CompetitionStatus);
            league->Save();
        }
    } catch (...) {
        LogStandardError();
    }
}

} // namespace Quandrel::Games::Vtx
