#pragma once

#include "Domain.Static/Models/LevelReward.h"
#include "Quandrel.Core/Math/Intervals.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <algorithm>
#include <compare>
#include <optional>

namespace Quandrel::Games::Vtx {

BOOST_DEFINE_ENUM_CLASS(LeagueGroup, Juniors, Pros, Golden)

/// One player level, reached by the trophies of all the player's characters. Levels are ordered by number.
struct Level {
    int Number = 0;
    int LeagueNum = 0;
    IClosedInterval TrophyRange;
    int TrophyThreshold = 0;
    Vtx::LeagueGroup LeagueGroup{};
    ILevelReward Reward;
    std::optional<ILevelReward> NextLevelReward;
    bool IsMinLevel = false;
    bool IsMaxLevel = false;

    int TrophyLength() const { return TrophyRange.Length(); }
    /// Trophies won within this level, from 0 to TrophyLength.
    int GetProgress(int trophyCount) const { return std::clamp(trophyCount - TrophyRange.Min, 0, TrophyLength()); }

    bool operator==(const Level&) const = default;
    std::weak_ordering operator<=>(const Level& other) const { return Number <=> other.Number; }
};
BOOST_DESCRIBE_STRUCT(Level, (),
                      (Number, LeagueNum, TrophyRange, TrophyThreshold, LeagueGroup, Reward, NextLevelReward, IsMinLevel,
                       IsMaxLevel))

} // namespace Quandrel::Games::Vtx
