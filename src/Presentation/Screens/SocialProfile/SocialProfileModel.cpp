/*
 * Gathers what a profile card shows into one model, either from a profile handed in or from the
 * local user's own profile and services. Both ways send the points won and lost through the same
 * calculator, so the percentages are worked out alike for everyone.
 */
#include "Presentation/Screens/SocialProfile/SocialProfileModel.h"

#include "Application/StarLeague/Leaderboards.h"
#include "Application/StarLeague/LocalStarLeague.h"
#include "Domain.Static/Repos/LevelRepo.h"
#include "Domain/Profile/UserProfile.h"
#include "Presentation/Models/Map.h"
#include "Presentation/Models/PlayerBadges.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

namespace Quandrel::Games::Vtx::Screens::SocialProfile {

SocialProfileModel SocialProfileModelBuilder::Build(const Vtx::SocialProfile& profile) const {
    // The given profile supplies a level, and the group is looked up from it once, for both the
    // badges and the model.
    const LeagueGroup group = Resolve<LevelRepo>()->LeagueGroupOf(profile.Level);
    const auto points = StatsPointsPercentageCalculator::Calculate(profile.PointsWon, profile.PointsLost);

    return {.AvatarId = profile.AvatarId,
            .Badges = BadgesOf(profile, group),
            .IsOnline = profile.IsOnline(),
            .IsVip = profile.IsVip,
            .League = profile.League,
            .LeagueGroup = group,
            .Name = profile.Name,
            .Stats = {.CurrentWinStreak = profile.CurWinStreak,
                      .FavouriteCharId = profile.FavouritePlayer,
                      .MatchesPlayed = profile.MatchesPlayed,
                      .PlayerSince = profile.PlayerSince,
                      .PointsLostPct = points.Lost,
                      .PointsWonPct = points.Won},
            .UserId = profile.UserId};
}

// The level already carries its league group here, so no lookup is needed, and the user id comes
// from the authentication provider instead of the profile. IsOnline is not set and keeps its
// default of false, so the local user's card shows no online mark.
SocialProfileModel SocialProfileModelBuilder::BuildForLocalUser() const {
    const auto profile = Profile();
    const auto& stats = profile->Stats();
    const auto points = StatsPointsPercentageCalculator::Calculate(stats.PointsWon, stats.PointsLost);

    return {.AvatarId = profile->SelectedAvatar(),
            .Badges = BadgesOf(*profile, Resolve<LocalStarLeague>()->Profile()),
            .IsVip = profile->IsVip(),
            .League = profile->League(),
            .LeagueGroup = profile->Level().LeagueGroup,
            .Name = profile->Name(),
            .Stats = {.CurrentWinStreak = stats.WinStreak,
                      .FavouriteCharId = profile->FavouriteCharacter().Id(),
                      .MatchesPlayed = stats.Played,
                      .PlayerSince = profile->CreateTime(),
                      .PointsLostPct = points.Lost,
                      .PointsWonPct = points.Won},
            .UserId = Resolve<IAuthenticationStatusProvider>()->UserId()};
}

} // namespace Quandrel::Games::Vtx::Screens::SocialProfile
