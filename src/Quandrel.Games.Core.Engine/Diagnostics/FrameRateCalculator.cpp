/*
 * Keeps the latest samples in a ring and averages all its slots, so the ring needs at least one.
 */
#include "Quandrel.Games.Core.Engine/Diagnostics/FrameRateCalculator.h"

#include <cmath>
#include <numeric>

namespace Quandrel::Games {

float FrameRateCalculator::Tick(float deltaTime, float timeScale) {
    // Dividing undoes the scaling: 0.01 at half speed is a real 0.02 seconds, so 50 frames. A
    // paused 0 / 0 is not finite and counts as 0.
    const float sample = timeScale / deltaTime;
    history.at(index) = std::isfinite(sample) ? sample : 0;
    index = (index + 1) % history.size();

    frameRate = std::accumulate(history.begin(), history.end(), 0.0f) / static_cast<float>(history.size());
    return frameRate;
}

} // namespace Quandrel::Games
