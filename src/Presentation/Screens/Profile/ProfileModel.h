#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Quandrel.Core/Localisation/Locale.h"
#include "Quandrel.Core/Time/TimeSpan.h"
#include "Quandrel.Games.Core/Security/AuthMessages.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Screens::Profile {

/// The player's own name, record and account. The presenter keeps the name and the account up to date.
struct ProfileModel {
    bool IsReauthenticationRequired = false;
    bool IsRegistered = false;
    std::string Name;
    AuthProvider SignInProvider = AuthProvider::None;
    std::string Uid;
    std::optional<TimeSpan> AccountBackupTimestamp; ///< The age of the last cloud backup.
    Vtx::AvatarId AvatarId{};
    int CurrentTrophyCount = 0;
    int CurrentWinStreak = 0;
    bool DisplayGameCenterIcon = false;
    CharacterId FavouriteCharId{};
    bool IsApplePlatform = false;
    int MatchesPlayed = 0;
    int MaxTrophiesAvailable = 0;
    int PointsLostPct = 0;
    int PointsWonPct = 0;
    Locale SelectedLocale = Locale::EnglishUS;
    bool ShowTrophyReset = false;
    bool SignInRequiresAttention = false;
    float TrophyProgressPct = 0; ///< 0 to 1: the trophies that a new season leaves alone.
    float TrophyResetPct = 0;    ///< 0 to 1: all trophies.

    bool ShowBackup() const { return IsRegistered && !IsReauthenticationRequired; }
    bool ShowSignIn() const { return !ShowBackup(); }
};

class ProfileModelBuilder final : public ModelBuilder {
public:
    ProfileModel Build() const;
};

} // namespace Quandrel::Games::Vtx::Screens::Profile
