#pragma once

#include "Core/Currency.h"
#include "Quandrel.Core/Math/Intervals.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <compare>

namespace Quandrel::Games::Vtx {

/// One step of the ladder that each character climbs with its own trophies. Ranks are ordered by number.
struct Rank {
    int Number = 0;
    IClosedInterval TrophyRange;
    int TrophyThreshold = 0;
    SoftCcy Reward;
    /// The fractional power levels between which this rank's opponents are drawn.
    FClosedInterval BotPowerLevelRange;
    bool IsMinRank = false;
    bool IsMaxRank = false;

    int TrophyLength() const { return TrophyRange.Length(); }
    /// Trophies won within this rank, from 0 to TrophyLength.
    int GetProgress(int trophyCount) const { return std::clamp(trophyCount - TrophyRange.Min, 0, TrophyLength()); }

    bool operator==(const Rank&) const = default;
    std::weak_ordering operator<=>(const Rank& other) const { return Number <=> other.Number; }
};
BOOST_DESCRIBE_STRUCT(Rank, (), (Number, TrophyRange, TrophyThreshold, Reward, BotPowerLevelRange, IsMinRank, IsMaxRank))

} // namespace Quandrel::Games::Vtx
