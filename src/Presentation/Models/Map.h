#pragma once

#include "Presentation/Models/MeterModels.h"

#include <optional>

namespace Quandrel::Games::Vtx {

class InventoryCharacter;
class UserProfile;

/// The small pictures of the profile that several screens show.
namespace Map {

Vtx::LevelMeterModel LevelMeterModel(const Level& level, int trophyCount);
Vtx::LevelMeterModel LevelMeterModel(const UserProfile& userProfile);
Vtx::RankModel RankModel(const InventoryCharacter& invChar);

} // namespace Map

namespace ModelExtensions {

/// The kind of a level's reward, as far as its icon goes.
LevelReward Type(const std::optional<ILevelReward>& reward);

} // namespace ModelExtensions

namespace StatsPointsPercentageCalculator {

struct Percentages {
    int Won = 0;
    int Lost = 0;

    bool operator==(const Percentages&) const = default;
};

/// They add up to 100, and are even before the first point.
Percentages Calculate(int pointsWon, int pointsLost);

} // namespace StatsPointsPercentageCalculator

} // namespace Quandrel::Games::Vtx
