/*
 * Plain values for the badges beside a name, where an empty optional means that the part is
 * absent.
 */
#pragma once

#include "Domain.Static/Models/Level.h"

#include <optional>

namespace Quandrel::Games::Vtx {

struct LevelCircleModel {
    // The type is qualified because the member has the same name and hides it inside the struct.
    Vtx::LeagueGroup LeagueGroup = Vtx::LeagueGroup::Juniors;
    int LevelNum = 1;
};

using ILevelCircleModel = LevelCircleModel;

struct StarBadgeModel {
    bool IsWinStreak = false;
    int BadgeCount = 0;
};

/// The honours shown beside a player's name.
struct BadgesModel {
    std::optional<LevelCircleModel> LevelCircle;
    int LegendStatus = 0;
    std::optional<int> SeasonNumber;
    std::optional<StarBadgeModel> StarBadge;
};

} // namespace Quandrel::Games::Vtx
