/*
 * Grades each step of the incoming flight against a set of timing windows and keeps the latest
 * grade for whoever strikes. SetTimingWindows() starts a flight, SimulationStepped() then grades
 * and raises cues, and BallHit() takes the grade and drops the windows, after which further steps
 * grade as None.
 */
#include "Game/Shots/Timings/ReturnShotTimingTracker.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx::Game {

namespace {

/// How far `stepNum` lies on the way from `near` to `far`, from 0 to 1.
float Distance(int stepNum, int near, int far) {
    // Avoids a division by zero; a range without length counts as its far end.
    if (near == far) {
        return 1;
    }
    // This also works backwards, as both differences are then negative: from 20 to 10, step 15
    // gives -5 / -10 = 0.5.
    return std::clamp(static_cast<float>(stepNum - near) / static_cast<float>(far - near), 0.0f, 1.0f);
}

bool Contains(const std::optional<ShotTimingWindow>& window, int stepNum) {
    return window && window->Contains(stepNum);
}

} // namespace

void ReturnShotTimingTracker::SetTimingWindows(const std::optional<ShotTimingWindows>& incomingWindows,
                                               const SimulationStep& apexSimStep) {
    currentTiming = ReturnShotTiming::None;
    windows = incomingWindows;
    apexStepNum = apexSimStep.StepNumber;
}

void ReturnShotTimingTracker::SimulationStepped(int stepNum) {
    currentTiming = windows ? Grade(stepNum) : ReturnShotTiming::None;
    RaiseCues(stepNum);
}

ReturnShotTiming ReturnShotTimingTracker::BallHit() {
    windows.reset();
    return std::exchange(currentTiming, ReturnShotTiming::None);
}

ReturnShotTiming ReturnShotTimingTracker::Grade(int stepNum) const {
    // The order decides where windows overlap, and a volley comes before all else.
    if (windows->Volley.Contains(stepNum)) {
        return ReturnShotTiming::Volley;
    }
    // Early and late are measured from the edges of the perfect window, so without it nothing but
    // a volley is graded.
    if (!windows->Perfect) {
        return ReturnShotTiming::None;
    }

    const ShotTimingWindow& perfect = *windows->Perfect;
    const ShotTimingWindow& strike = windows->Strike;
    if (perfect.Contains(stepNum)) {
        return ReturnShotTiming::Perfect(ApexDistance(stepNum));
    }
    if (Contains(windows->VeryEarly, stepNum)) {
        return ReturnShotTiming::VeryEarly;
    }
    if (Contains(windows->Early, stepNum)) {
        return {ReturnShotTimingStatus::Early, Distance(stepNum, perfect.Start.StepNumber, strike.Start.StepNumber),
                ApexDistance(stepNum)};
    }
    if (Contains(windows->Late, stepNum)) {
        return {ReturnShotTimingStatus::Late, Distance(stepNum, perfect.End.StepNumber, strike.End.StepNumber),
                ApexDistance(stepNum)};
    }
    if (Contains(windows->VeryLate, stepNum)) {
        return ReturnShotTiming::VeryLate;
    }
    // A step in a gap between the windows gets None; only one past the end of InPlay is out of
    // play.
    return windows->InPlay.End.StepNumber < stepNum ? ReturnShotTiming::OutOfPlay : ReturnShotTiming::None;
}

float ReturnShotTimingTracker::ApexDistance(int stepNum) const {
    // Needed when the apex lies on an edge of the strike window, where Distance() would return 1
    // instead of 0.
    if (stepNum == apexStepNum) {
        return 0;
    }
    const SimulationStep& edge = stepNum < apexStepNum ? windows->Strike.Start : windows->Strike.End;
    return Distance(stepNum, apexStepNum, edge.StepNumber);
}

void ReturnShotTimingTracker::RaiseCues(int stepNum) {
    // An Early status comes only from a step inside windows->Early, so both optionals hold a value
    // here. Cues hang on exact step numbers, so a step that is passed over loses its cue.
    if (currentTiming.Status == ReturnShotTimingStatus::Early && stepNum == windows->Early->End.StepNumber) {
        cues.LastStepOfEarlyWindow();
    } else if (currentTiming.IsPerfect() && stepNum == windows->Perfect->Start.StepNumber) {
        cues.PerfectWindowEntered();
    } else if (currentTiming.IsPerfect() && stepNum == windows->Perfect->End.StepNumber) {
        // Raised on the last step that is still perfect, not on the one after it.
        cues.PerfectWindowExited();
    }
}

} // namespace Quandrel::Games::Vtx::Game
