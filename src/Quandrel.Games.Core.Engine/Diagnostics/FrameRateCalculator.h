#pragma once

#include "Quandrel.Core/Lifetime/Object.h"

#include <cstddef>
#include <vector>

namespace Quandrel::Games {

/// The frame rate, averaged over the last frames. It climbs from zero until it has seen that many.
class FrameRateCalculator final : public virtual Object {
public:
    explicit FrameRateCalculator(std::size_t maxSamples) : history(maxSamples) {}

    /// Returns the new average. `deltaTime` is already scaled by `timeScale`.
    float Tick(float deltaTime, float timeScale = 1);
    float Get() const { return frameRate; }

private:
    std::vector<float> history;
    std::size_t index = 0;
    float frameRate = 0;
};

using IFrameRateCalculator = FrameRateCalculator;
using IFrameRateProvider = FrameRateCalculator;

} // namespace Quandrel::Games
