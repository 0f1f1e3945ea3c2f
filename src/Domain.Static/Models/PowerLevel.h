#pragma once

#include "Core/Currency.h"
#include "Quandrel.Core/Math/Intervals.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <compare>

namespace Quandrel::Games::Vtx {

/// One step of a character's strength, bought with coins once it has the power points. Ordered by number.
struct PowerLevel {
    int Number = 0;
    int PowerPointsThreshold = 0;
    IClosedInterval PowerPointsRange;
    /// The price of the upgrade to this level.
    SoftCcy Cost;
    SoftCcy NextPowerLevelCost;
    bool IsMaxPowerLevel = false;
    bool IsMinPowerLevel = false;

    int PowerPointsLength() const { return PowerPointsRange.Length(); }
    /// Grows past PowerPointsLength while an upgrade is pending.
    int GetProgress(int powerPoints) const { return std::max(powerPoints - PowerPointsRange.Min, 0); }

    bool operator==(const PowerLevel&) const = default;
    std::weak_ordering operator<=>(const PowerLevel& other) const { return Number <=> other.Number; }
};
BOOST_DESCRIBE_STRUCT(PowerLevel, (),
                      (Number, PowerPointsThreshold, PowerPointsRange, Cost, NextPowerLevelCost, IsMaxPowerLevel,
                       IsMinPowerLevel))

} // namespace Quandrel::Games::Vtx
