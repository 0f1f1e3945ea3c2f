#pragma once

#include "Quandrel.Core/Math/Intervals.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace Quandrel::Games::Vtx::Game {

/// The heights of the serve timing bands, as shares of the highest possible toss. The very late band is the lowest.
struct ServeTimings {
    float VeryEarly = 0;
    float Early = 0;
    float Perfect = 0;
    float VeryLate = 0;
};

/// The serving rules for a player of one serve rating.
struct RatedServingConfig {
    std::optional<TimeSpan> Time;
    ServeTimings Timings;
};

struct ServeTimingsConfig {
    FClosedInterval VeryEarly{0.1f, 0.3f};
    FClosedInterval Early{0.3f, 0.3f};
    FClosedInterval Perfect{0.55f, 0.33f};
    FClosedInterval VeryLate{0.05f, 0.07f};

    bool operator==(const ServeTimingsConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(ServeTimingsConfig, (), (VeryEarly, Early, Perfect, VeryLate))

/// The serving rules from serve rating 0 to 1: a better server gets less time and a narrower perfect band.
struct ServingConfig {
    FClosedInterval Time{12, 8}; ///< Seconds.
    ServeTimingsConfig Timings;

    RatedServingConfig GetForRating(float rating) const;

    bool operator==(const ServingConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(ServingConfig, (), (Time, Timings))

} // namespace Quandrel::Games::Vtx::Game
