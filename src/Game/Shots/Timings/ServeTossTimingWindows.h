#pragma once

#include "Game/Config/ServingConfig.h"
#include "Game/Physics/ServeToss/ServeTossSimulation.h"
#include "Game/Shots/Timings/TimingWindow.h"
#include "Quandrel.Core/Math/Intervals.h"

#include <boost/describe/enum.hpp>

#include <optional>

namespace Quandrel::Games::Vtx::Game {

BOOST_DEFINE_ENUM_CLASS(ServeTossTimingWindowKind, None, VeryEarly, Early, Perfect, VeryLate)

/// Part of the ball's fall: `Start` is its highest step and `End` its lowest.
using ServeTossTimingWindow = TimingWindow<ServeTossTimingWindowKind, ServeTossSimulationStep>;

/// The fall of a toss cut into timing windows. Neighbours share their boundary step, and a low toss lacks the upper ones.
struct ServeTossTimingWindows {
    std::optional<ServeTossTimingWindow> VeryEarly;
    std::optional<ServeTossTimingWindow> Early;
    std::optional<ServeTossTimingWindow> Perfect;
    std::optional<ServeTossTimingWindow> VeryLate;

    std::optional<ServeTossTimingWindow> TryGet(ServeTossTimingWindowKind kind) const;
    std::optional<ServeTossTimingWindow> GetForPos(float y) const;
};

/// The upper edges of the serve timing bands, stacked from the hand (0) to the highest possible toss (1).
struct ServeTimingBands {
    explicit ServeTimingBands(const ServeTimings& timings)
        : VeryLate(timings.VeryLate), Perfect(VeryLate + timings.Perfect), Early(Perfect + timings.Early) {}

    ServeTossTimingWindowKind At(float posYNorm) const;

    float VeryLate;
    float Perfect;
    float Early;
};

/// Cuts a toss into the windows from which a bot picks its moment to serve.
class ServeTossTimingWindowCalculator {
public:
    /// `posRange` holds the heights that count as 0 and 1.
    ServeTossTimingWindowCalculator(const ServeTimings& timings, FClosedInterval posRange) : bands(timings), posRange(posRange) {}

    ServeTossTimingWindows Calculate(const ServeTossSimulation& simulation) const;

private:
    ServeTimingBands bands;
    FClosedInterval posRange;
};

} // namespace Quandrel::Games::Vtx::Game
