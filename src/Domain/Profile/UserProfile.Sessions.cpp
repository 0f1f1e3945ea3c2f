/*
 * Moves the profile on when a session, a day or a season begins. StartNewSession starts a new day
 * first if one is due, then the session of the parts, and the timed events last.
 */
#include "Domain/Profile/UserProfile.h"

#include <algorithm>
#include <iterator>

namespace Quandrel::Games::Vtx {

StartNewSessionSummary UserProfile::StartNewSession() {
    const bool isNewDay = nextDayTimer.TryStartNewDay();
    if (isNewDay) {
        StartNewDay();
    }

    season.StartNewTokensSessionIfExpired();
    offers.StartNewSession();
    stats.StartNewSession();
    spendProfiler.StartNewSession();
    StartEvents();
    return {.ChallengesReset = isNewDay, .NewDayStarted = isNewDay};
}

StartNewSeasonSummary UserProfile::StartNewSeason(const Season& newSeason) {
    // Level and VIP status are read before the season changes, since they describe how the old one
    // ended.
    const Vtx::Level& level = Level();
    StartNewSeasonSummary summary{.WasVip = IsVip()};
    season.StartNew(newSeason, level.LeagueNum);

    // The top league is climbed anew each season.
    if (level.LeagueGroup == LeagueGroup::Golden) {
        const int leagueThreshold = services->Levels->GetLevelsInLeague(level.LeagueNum).front().TrophyThreshold;
        summary.TrophiesRebalanced = inventory.RebalanceTrophiesTo(leagueThreshold);
    }
    if (summary.WasVip) {
        dailyChallenges.SeasonVipExpired(CanWatchRewardAds());
    }
    return summary;
}

void UserProfile::TryCreateWelcomeParty(const WelcomePartyConfig& config) {
    if (!skinEvent.IsActive() && !winStreakEvent.IsActive()) {
        welcomeParty.TryCreate(config);
    }
}

void UserProfile::StartNewDay() {
    // The order matters. The challenges ask CanWatchRewardAds, which rests on the spend profile,
    // and their draw avoids unfinished season challenges, so the profiler and the season start
    // their day first. The required character can be selected only after the draw.
    spendProfiler.StartNewDay(GameDaysSinceInstall());
    season.StartNewDay();
    dailyChallenges.StartNewDay(DailyChallengeDraw(), IsVip(), CanWatchRewardAds());
    inventory.SelectCharacter(dailyChallenges.GetRequiredChar());
    purchaseGovenor.Reset();
}

void UserProfile::StartEvents() {
    welcomeParty.StartNewSession();
    winStreakEvent.StartNewSession(Level().Number);
    // Asked after the welcome party has started its session, so the skin event waits until that
    // party is over.
    if (welcomeParty.HasCompleted()) {
        skinEvent.StartNewSession();
    }
}

ChallengeDraw UserProfile::DailyChallengeDraw() const {
    ChallengeDraw draw{.LeagueNum = League(), .Characters = inventory.Characters()};
    std::ranges::transform(season.Challenges().Unfinished(), std::back_inserter(draw.IdsToAvoid), &ActiveChallenge::Id);
    return draw;
}

} // namespace Quandrel::Games::Vtx
