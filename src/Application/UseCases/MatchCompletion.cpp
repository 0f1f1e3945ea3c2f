/*
 * Turns a finished match into profile changes, analytics and the summary for the results screen. A
 * win and a loss each send analytics first, then update challenges and events, then record the
 * match on the profile. Both end in Conclude, which saves those changes before it tells the other
 * services, so a profile change made after it would miss that save. A win also grants trophies and
 * announces levels, ranks and tiers gained.
 */
#include "Application/UseCases/MatchCompletion.h"

#include "Application/Config/VtxConfig.h"
#include "Application/IAnalytics.h"
#include "Application/Services/Ads/Ads.h"
#include "Application/Services/IUserBehaviourSink.h"
#include "Application/Services/Notifications/ISystemNotifications.h"
#include "Application/Services/StoreSocial.h"
#include "Application/UseCases/AdRules.h"
#include "Application/UseCases/MatchReport.h"
#include "Application/UseCases/Onboarding.h"
#include "Application/UseCases/Reports.h"
#include "Application/UseCases/TrophyRewards.h"
#include "Domain.Static/Consts.h"
#include "Domain/DomainExceptions.h"
#include "Domain/Economy/Wallet.h"
#include "Domain/History/MatchStats.h"
#include "Domain/Profile/UserProfile.h"
#include "Domain/Summaries/MatchSummaries.h"
#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Logging/TryOrLog.h"

#include <algorithm>
#include <exception>

namespace Quandrel::Games::Vtx {

// Called before anything is granted, so the league, rank and tokens sent are those the player held
// going into the result. The winner is 1 for the player and 2 for the opponent.
void UserCompletesMatch::Analytics_MatchCompleted(CharacterId characterId, const MatchResults& results, int winner) {
    const auto profile = Profile();
    const int rank = profile->Inventory().GetCharacterById(characterId).Rank().Number;

    if (Use<OnboardingStatus>()->IsFirstMatchWinPending()) {
        if (winner == 1) {
            Analytics()->OnboardingFirstMatchWin();
        } else {
            Analytics()->OnboardingFirstMatchLose();
        }
    }
    Analytics()->MatchComplete(results, {profile->League(), rank, profile->Tokens().Available(), winner});
}

void UserCompletesMatch::UpdateChallengesProgress(const std::vector<ChallengeUpdate>& updates) {
    const auto profile = Profile();
    for (const ChallengeUpdate& update : updates) {
        // The guard sits inside the loop, so one challenge that throws is logged and the rest
        // still get their progress.
        try {
            if (update.IsDaily) {
                profile->TryUpdateChallengeProgress_Daily(update.Id, update.Delta);
            } else {
                profile->TryUpdateChallengeProgress_Season(update.Id, update.Delta);
            }
        } catch (...) {
            Logger()->Error("Unable to update challenge progress.",
                            {Arg::String("challengeId", update.Id), Arg::Int("delta", update.Delta),
                             Arg::Exception(std::current_exception())});
        }
    }
}

// Seen from the player's side: points lost are the points the opponent scored. An 11 to 7 win
// gives PointsWon 11 and PointsLost 7.
MatchStatsUpdate UserCompletesMatch::CreateMatchStatsUpdate(const MatchResults& results) {
    const auto& player = results.Player1;
    return {
        .BallsHit = player.NumBallsHit,
        .PerfectShots = player.NumPerfectShots,
        .PointsLost = results.Player2.PointsScored,
        .PointsWon = player.PointsScored,
        .ReturnsHit_Chop = player.ReturnsHit_Chop,
        .ReturnsHit_Drive = player.ReturnsHit_Drive,
        .ReturnsHit_Flip = player.ReturnsHit_Flip,
        .ReturnsHit_Loop = player.ReturnsHit_Loop,
        .ReturnsHit_Push = player.ReturnsHit_Push,
        .ReturnsHit_Smash = player.ReturnsHit_Smash,
    };
}

// Needs MatchWon or MatchLost to have run already, since their win streak update is passed in and
// their changes are what is saved here.
MatchCompletedSummary UserCompletesMatch::Conclude(CharacterId characterId, const MatchResults& results, bool isWin,
                                                   const std::optional<WinStreakUpdate>& streak) {
    Profile()->Save();
    // True means only that a report was started. The star points themselves arrive later, or fail
    // to, through the match's context.
    const bool isReported = Use<AppReportsMatch>()->Execute(results);

    Resolve<IAchievementReporter>()->UpdateAll();
    if (isWin) {
        Resolve<IAdsRegulatorSink>()->MatchWon();
    } else {
        Resolve<IAdsRegulatorSink>()->MatchLost();
    }
    Resolve<IUserBehaviourSink>()->MatchCompleted();

    return {
        .PerformanceBonusAvailable = Use<CanUserWatchAdForPerformanceBonus>()->Execute(characterId, results.Player1.PointsScored,
                                                                                       results.Player2.PointsScored),
        .StarPointsPossible = isReported,
        .WinStreak = CreateWinStreak(streak),
    };
}

std::optional<WinStreakUpdateSummary> UserCompletesMatch::CreateWinStreak(const std::optional<WinStreakUpdate>& update) const {
    const auto event = Profile()->WinStreakEvent().TryGetActive();
    // Both halves are needed: the change made by this match and an active event to supply the
    // three levels. Without either, the summary carries no win streak.
    if (!update || !event) {
        return std::nullopt;
    }
    return WinStreakUpdateSummary{*update, event->Level1, event->Level2, event->Level3};
}

UserWinsMatchSummary UserWinsMatch::Execute(CharacterId selectedCharacterId, const std::vector<ChallengeUpdate>& challengeUpdates,
                                            const MatchResults& matchResults, int numSkinEventPoints) {
    const auto profile = Profile();
    // Copied before any reward is paid, so that BuildRewards can set the wallet against its state
    // before the win. Taken later, it would already include the trophy rewards.
    const WalletState walletBefore = profile->Wallet().State();
    // Read before the win and again in the return value, which lets the caller tell rewards that
    // this match unlocked from ones that were already waiting.
    const bool hadPendingRewards = profile->HasPendingSeasonRewards();
    Analytics_MatchCompleted(selectedCharacterId, matchResults, 1);

    // Comes before TryAddWelcomePartyPoints, so that a party created by this win is already there
    // when the points are given.
    TryStartWelcomeParty();
    const auto trophies = AddTrophiesToUser(selectedCharacterId, matchResults);
    UpdateChallengesProgress(challengeUpdates);
    TryAddWelcomePartyPoints();
    profile->SkinEvent().TryReward(numSkinEventPoints);
    const auto won = profile->MatchWon(CreateMatchStatsUpdate(matchResults), Config()->TokensPerWin());

    const auto completed = Conclude(selectedCharacterId, matchResults, true, won.WinStreakUpdate);
    // Follows Conclude, so the profile has been saved before any progress is announced.
    AnnounceProgress(selectedCharacterId, trophies, won.SeasonUpdate);

    const auto rewards = Use<UserLevelsUpRewardSummaryBuilder>()->BuildRewards(trophies, walletBefore);
    return {completed, rewards, won.SeasonUpdate, {hadPendingRewards, profile->HasPendingSeasonRewards()}};
}

// A failure is logged and goes no further, so the win is still processed without a party.
void UserWinsMatch::TryStartWelcomeParty() {
    TryOrLog(Logger(), "Unable to start WelcomeParty.", [&] { Profile()->TryCreateWelcomeParty(Config()->WelcomeParty()); });
}

void UserWinsMatch::TryAddWelcomePartyPoints() {
    const auto points = Profile()->WelcomeParty().TryReward();
    // No result, or a status that did not change, sends nothing; the event marks the change of
    // status, not each point.
    if (points && points->Status.HasUpdated()) {
        Analytics()->LaunchPartyComplete(EventDay(points->StartTime));
    }
}

ReceiveTrophiesSummary UserWinsMatch::AddTrophiesToUser(CharacterId characterId, const MatchResults& results) {
    const int margin = results.Player1.PointsScored - results.Player2.PointsScored;
    try {
        // The winning margin sets the trophies, held between 1 and the maximum. At 11 to 8 the
        // margin is 3; a margin of zero or below, as when a win is recorded at 3 to 7, still earns
        // 1.
        return Profile()->ReceiveTrophies(characterId, std::clamp(margin, 1, Consts::MaxTrophiesForWin));
    } catch (const CharacterNotFoundException&) {
        Logger()->Error("Unable to add trophies for match win. The character is not in the user's inventory.",
                        {Arg::Enum("Character", characterId)});
        // Passed on after logging, because Execute needs the trophy summary to go on. It stops
        // there, before Conclude saves the profile.
        throw;
    } catch (...) {
        Logger()->Error("Unable to add trophies for match win. Unknown exception.",
                        {Arg::Enum("Character", characterId), Arg::Exception(std::current_exception())});
        throw;
    }
}

void UserWinsMatch::AnnounceProgress(CharacterId characterId, const ReceiveTrophiesSummary& trophies,
                                     const MatchWonSeasonUpdate& season) {
    // Both tests matter: the count must have changed in this match and have ended at zero, so a
    // count that was already zero does not notify again.
    if (season.TokensAvailable.HasUpdated() && season.TokensAvailable.NewValue == 0) {
        Resolve<ISystemNotifications>()->TokensAvailableReachedZero(Profile()->Tokens().ResetTime());
    }
    if (season.Tier.HasUpdated()) {
        ReportTierUp(*Analytics(), *Profile());
    }
    if (trophies.UserLevel.HasUpdated()) {
        Analytics()->LevelUp(trophies.UserLevel.NewValue.Number, trophies.LevelUpReward);
    }
    if (trophies.CharRank.HasUpdated()) {
        // A rank can rise without a reward, in which case an empty update is reported in its
        // place.
        Analytics()->RankUp(trophies.CharRank.NewValue, trophies.RankUpReward.value_or(SoftCcyUpdateSummary{}), characterId);
    }
}

// The shorter path: no trophies, welcome party or level rewards, but challenges and the skin event
// still progress, and the match is recorded before Conclude saves it.
UserLosesMatchSummary UserLosesMatch::Execute(CharacterId selectedCharacterId,
                                              const std::vector<ChallengeUpdate>& challengeUpdates,
                                              const MatchResults& matchResults, int numSkinEventPoints) {
    const auto profile = Profile();
    Analytics_MatchCompleted(selectedCharacterId, matchResults, 2);

    UpdateChallengesProgress(challengeUpdates);
    profile->SkinEvent().TryReward(numSkinEventPoints);
    const auto lost = profile->MatchLost(CreateMatchStatsUpdate(matchResults));

    return {Conclude(selectedCharacterId, matchResults, false, lost.WinStreakUpdate), lost.SeasonUpdate};
}

} // namespace Quandrel::Games::Vtx
