/*
 * Advances a tween's elapsed time by one step and reports completion; the repeating loopers also
 * count their passes.
 */
#include "Quandrel.Games.Core.Engine/Animation/Loopers.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games {

bool Single::Step(float timeTarget, float deltaTime, float& timeElapsed) const {
    // Compares the time from before this step, so the target is reported once before the tween
    // completes.
    return std::exchange(timeElapsed, timeElapsed + deltaTime) >= timeTarget;
}

bool Repeat::Step(float timeTarget, float deltaTime, float& timeElapsed) {
    if (timeElapsed >= timeTarget) {
        ++loopCounter;
        // The delay starts afresh with each pass.
        preDelayElapsed = 0;
        timeElapsed = 0;
    } else if (preDelayElapsed < preDelay) {
        preDelayElapsed += deltaTime;
    } else {
        timeElapsed += deltaTime;
    }
    return maxLoops && loopCounter >= *maxLoops;
}

bool BackAndForth::Step(float timeTarget, float deltaTime, float& timeElapsed) {
    const bool isForwards = loopCounter % 2 == 0;
    if (isForwards ? timeElapsed < timeTarget : timeElapsed > 0) {
        timeElapsed += isForwards ? deltaTime : -deltaTime;
    } else {
        ++loopCounter;
        // Turning already steps back: with a target of 1, a step of 0.3 and 1.2 elapsed, the time
        // becomes 0.9.
        timeElapsed = isForwards ? std::min(timeTarget, timeElapsed - deltaTime) : std::max(0.0f, timeElapsed + deltaTime);
    }
    return maxLoops && loopCounter >= *maxLoops;
}

} // namespace Quandrel::Games
