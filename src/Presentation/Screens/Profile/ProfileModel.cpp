/*
 * Gathers a snapshot of the player's profile, statistics, account state and trophy progress from
 * the services into one ProfileModel. Nothing here is refreshed afterwards; the presenter updates
 * the few fields that can change while the popup is open.
 */
#include "Presentation/Screens/Profile/ProfileModel.h"

#include "Application/Services/IUserProfileBackupService.h"
#include "Application/Services/StoreSocial.h"
#include "Domain.Static/Repos/LevelRepo.h"
#include "Domain/Profile/UserProfile.h"
#include "Presentation/Models/Map.h"
#include "Presentation/Models/ProgressFraction.h"
#include "Quandrel.Core/Localisation/LocaleManager.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Games.Core/Device/DeviceInfo.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::Profile {

ProfileModel ProfileModelBuilder::Build() const {
    const auto profile = Profile();
    const auto auth = Resolve<IAuthenticationStatusProvider>();
    const auto lastBackup = Resolve<IUserProfileBackupStatusProvider>()->LastBackup();
    const bool isApplePlatform = Resolve<DeviceInfo>()->IsApplePlatform;
    const auto points = StatsPointsPercentageCalculator::Calculate(profile->Stats().PointsWon, profile->Stats().PointsLost);

    const auto levels = Resolve<LevelRepo>();
    const int trophies = profile->TrophyCount();
    const int maxTrophies = levels->MaxLevel().TrophyThreshold;
    // Trophies above the first level of the highest league are the ones shown as subject to the
    // reset.
    const int topLeagueStart = levels->GetLevelsInLeague(levels->MaxLevel().LeagueNum).at(0).TrophyThreshold;

    // The backup time becomes an age, fixed at the moment of building, and stays empty if there
    // was no backup. The social service is resolved only on an Apple platform, because the &&
    // stops before it elsewhere. Both trophy fractions share one denominator, so their bars can be
    // overlaid: with a top league from 4000, a maximum of 5000 and 4500 trophies, progress is 0.8
    // and reset 0.9. The caps keep a count above the maximum from overfilling the meter.
    return {.IsReauthenticationRequired = auth->IsReauthenticationRequired(),
            .IsRegistered = auth->IsRegistered(),
            .Name = profile->Name(),
            .SignInProvider = auth->AuthProvider(),
            .Uid = auth->UserId(),
            .AccountBackupTimestamp = lastBackup.transform([](DateTime time) { return UtcClock::Now() - time; }),
            .AvatarId = profile->SelectedAvatar(),
            .CurrentTrophyCount = trophies,
            .CurrentWinStreak = profile->Stats().WinStreak,
            .DisplayGameCenterIcon = isApplePlatform && Resolve<IStoreSocialService>()->IsSignedIn(),
            .FavouriteCharId = profile->FavouriteCharacter().Id(),
            .IsApplePlatform = isApplePlatform,
            .MatchesPlayed = profile->Stats().Played,
            .MaxTrophiesAvailable = maxTrophies,
            .PointsLostPct = points.Lost,
            .PointsWonPct = points.Won,
            .SelectedLocale = Resolve<ILocaleProvider>()->Current(),
            .ShowTrophyReset = trophies > topLeagueStart,
            .SignInRequiresAttention = auth->IsReauthenticationRequired(),
            .TrophyProgressPct = ProgressFraction(std::min(trophies, topLeagueStart), maxTrophies),
            .TrophyResetPct = ProgressFraction(std::min(trophies, maxTrophies), maxTrophies)};
}

} // namespace Quandrel::Games::Vtx::Screens::Profile
