/*
 * Gathers a player's honours into one badges model from either of two sources: the full profile
 * with a separate star league record, or a social profile that carries its own. Both overloads
 * send the star league part through one helper, so the star badge is worked out the same way for
 * either.
 */
#include "Presentation/Models/PlayerBadges.h"

#include "Application/StarLeague/Leaderboards.h"
#include "Domain/Profile/UserProfile.h"

namespace Quandrel::Games::Vtx {

namespace {

StarBadgeModel StarBadgeOf(const StarLeagueProfile& starLeague) {
    return {.IsWinStreak = starLeague.IsWinStreak(), .BadgeCount = starLeague.CompetitionsWon};
}

} // namespace

BadgesModel BadgesOf(const UserProfile& profile, const StarLeagueProfile& starLeague) {
    // The season number stays empty when the inventory has no season badge, as the lambda runs
    // only on a value.
    return {.LevelCircle = LevelCircleModel{profile.Level().LeagueGroup, profile.Level().Number},
            .LegendStatus = profile.LegendStatus(),
            .SeasonNumber = profile.Inventory().TryGetMaxSeasonBadge().transform(
                [](InventorySeasonBadge badge) { return badge.SeasonNumber; }),
            .StarBadge = StarBadgeOf(starLeague)};
}

BadgesModel BadgesOf(const SocialProfile& profile, LeagueGroup group) {
    // Only the level's number is read from a social profile, so the caller must find its group.
    return {.LevelCircle = LevelCircleModel{group, profile.Level},
            .LegendStatus = profile.LegendStatus,
            .SeasonNumber = profile.MaxSeasonBadgeNumber(),
            .StarBadge = StarBadgeOf(profile.StarLeague)};
}

} // namespace Quandrel::Games::Vtx
