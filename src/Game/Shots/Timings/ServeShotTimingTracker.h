#pragma once

#include "Game/Shots/Timings/ITimingCues.h"
#include "Game/Shots/Timings/ServeShotTiming.h"
#include "Game/Shots/Timings/ServeTossTimingWindows.h"

namespace Quandrel::Games::Vtx::Game {

/// Grades the moment of a serve by the height of the falling toss.
class ServeShotTimingTracker {
public:
    ServeShotTimingTracker(const ServeTimings& timings, ITimingCues& cues) : bands(timings), cues(cues) {}

    void SimulationStarting();
    void SimulationStepped(const ServeTossSimulationStep& step, float posYNorm);
    void SimulationComleted();

    /// The timing of a serve struck now.
    const ServeShotTiming& Current() const { return current; }

private:
    ServeShotTiming Grade(float posYNorm) const;

    ServeTimingBands bands;
    ITimingCues& cues;
    ServeShotTiming current;
    bool ballApexed = false;
    bool completed = false;
};

} // namespace Quandrel::Games::Vtx::Game
