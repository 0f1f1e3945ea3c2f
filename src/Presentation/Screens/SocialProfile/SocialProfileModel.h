/*
 * Holds the values of one player's card and the builder that fills them. The builder names the
 * fields in the order of their declaration, as C++ requires of designated initializers, so a field
 * moved here must be moved there too.
 */
#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/BadgesModel.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <string>

namespace Quandrel::Games::Vtx {
struct SocialProfile;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::SocialProfile {

/// What anyone may see of a player.
struct SocialProfileModel {
    struct StatsModel {
        int CurrentWinStreak = 0;
        CharacterId FavouriteCharId{};
        int MatchesPlayed = 0;
        DateTime PlayerSince;
        int PointsLostPct = 0;
        int PointsWonPct = 0;
    };

    // Qualified because the member takes the same name as its type.
    Vtx::AvatarId AvatarId{};
    BadgesModel Badges;
    bool IsOnline = false;
    bool IsVip = false;
    int League = 0;
    Vtx::LeagueGroup LeagueGroup{};
    std::string Name;
    StatsModel Stats;
    std::string UserId;
};

class SocialProfileModelBuilder final : public ModelBuilder {
public:
    // Within this namespace the plain name SocialProfile means the namespace itself, hence the
    // Vtx:: before the type.
    SocialProfileModel Build(const Vtx::SocialProfile& profile) const;
    SocialProfileModel BuildForLocalUser() const;
};

} // namespace Quandrel::Games::Vtx::Screens::SocialProfile
