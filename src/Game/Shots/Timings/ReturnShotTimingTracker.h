#pragma once

#include "Game/Shots/Timings/ITimingCues.h"
#include "Game/Shots/Timings/ReturnShotTiming.h"
#include "Game/Shots/Timings/ShotTimingWindows.h"

#include <optional>

namespace Quandrel::Games::Vtx::Game {

/// Follows the incoming flight step by step, so that a tap can be graded at any moment.
class ReturnShotTimingTracker {
public:
    explicit ReturnShotTimingTracker(ITimingCues& cues) : cues(cues) {}

    void SetTimingWindows(const std::optional<ShotTimingWindows>& incomingWindows, const SimulationStep& apexSimStep);
    void SimulationStepped(int stepNum);

    /// The timing of a return struck now.
    const ReturnShotTiming& Current() const { return currentTiming; }

    /// Hands over the current timing and stops tracking until new windows are set.
    ReturnShotTiming BallHit();

private:
    ReturnShotTiming Grade(int stepNum) const;
    float ApexDistance(int stepNum) const;
    void RaiseCues(int stepNum);

    ITimingCues& cues;
    ReturnShotTiming currentTiming;
    std::optional<ShotTimingWindows> windows;
    int apexStepNum = 0;
};

} // namespace Quandrel::Games::Vtx::Game
