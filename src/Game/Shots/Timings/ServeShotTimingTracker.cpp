/*
 * Grades a serve toss by its height, but only between its apex and its end. SimulationStarting()
 * must precede each toss to clear both flags; before the apex and after completion the grade is
 * None.
 */
#include "Game/Shots/Timings/ServeShotTimingTracker.h"

#include "Quandrel.Core/Math/Numbers.h"

#include <utility>

namespace Quandrel::Games::Vtx::Game {

void ServeShotTimingTracker::SimulationStarting() {
    ballApexed = false;
    completed = false;
}

void ServeShotTimingTracker::SimulationStepped(const ServeTossSimulationStep& step, float posYNorm) {
    // The apex is reported for a single step, so it is remembered for the rest of the toss.
    ballApexed = ballApexed || step.BallApexed;
    if (completed || !ballApexed) {
        current = ServeShotTiming::None;
        return;
    }

    const ServeShotTiming previous = std::exchange(current, Grade(posYNorm));
    // Perfect grades are all equal, so the entry cue is raised once and not on each step within
    // the band.
    if (current == previous) {
        return;
    }
    if (current.IsPerfect()) {
        cues.PerfectWindowEntered();
    } else if (current.Status == ServeShotTimingStatus::VeryLate) {
        cues.PerfectWindowExited();
    }
}

void ServeShotTimingTracker::SimulationComleted() {
    completed = true;
    current = ServeShotTiming::None;
}

ServeShotTiming ServeShotTimingTracker::Grade(float posYNorm) const {
    // Grading starts at the apex, so the ball is never rising here.
    constexpr bool IsRising = false;
    switch (bands.At(posYNorm)) {
    case ServeTossTimingWindowKind::VeryLate: return ServeShotTiming::CreateForVeryLate(IsRising);
    case ServeTossTimingWindowKind::Perfect: return ServeShotTiming::CreateForPerfect(IsRising);
    case ServeTossTimingWindowKind::Early:
        // With band limits of 0.4 for Perfect and 0.6 for Early, a height of 0.5 gives 0.1 / 0.2 =
        // 0.5.
        return ServeShotTiming::CreateForEarly(Over(posYNorm - bands.Perfect, bands.Early - bands.Perfect), IsRising);
    default: return ServeShotTiming::CreateForVeryEarly(IsRising);
    }
}

} // namespace Quandrel::Games::Vtx::Game
