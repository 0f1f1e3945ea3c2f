#pragma once

#include "Domain.Static/Models/Level.h"
#include "Presentation/Atlases/LevelReward.h"

namespace Quandrel::Games::Vtx {

/// The player's level and the trophies gathered within it.
struct LevelMeterModel {
    bool IsMaxLevel = false;
    Vtx::LeagueGroup LeagueGroup{};
    int Level = 0;
    int Max = 0;
    LevelReward NextLevelReward = LevelReward::None;
    int Progress = 0;
};

/// A character's rank and the trophies gathered within it.
struct RankModel {
    bool IsMaxRank = false;
    int Max = 0;
    int Number = 0;
    int Progress = 0;
};

} // namespace Quandrel::Games::Vtx
