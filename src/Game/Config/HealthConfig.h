#pragma once

#include "Quandrel.Core/Math/Intervals.h"

#include <boost/describe/class.hpp>

namespace Quandrel::Games::Vtx::Game {

/// The health values at or below which a tired player's status worsens.
struct HealthThresholds {
    float Low = 0.9f;
    float Critical = 0.35f;

    bool operator==(const HealthThresholds&) const = default;
};
BOOST_DESCRIBE_STRUCT(HealthThresholds, (), (Low, Critical))

/// How fast an exhausted player tires and recovers.
struct HealthConfig {
    IClosedInterval DepletionTime{80, 80}; ///< Seconds of play from full to empty, by stamina.
    int RecoveryTime = 30;                 ///< Seconds of rest from empty to full.
    HealthThresholds Thresholds;

    bool operator==(const HealthConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(HealthConfig, (), (DepletionTime, RecoveryTime, Thresholds))

} // namespace Quandrel::Games::Vtx::Game
