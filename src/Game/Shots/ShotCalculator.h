#pragma once

#include "Game/Config/HealthConfig.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Game {

/// What the serve and return calculators share: the toll that tiredness takes on a shot.
class ShotCalculator {
public:
    /// The most that an early or late hit keeps of a perfect one.
    static constexpr float ImperfectExecution = 0.75f;

    explicit ShotCalculator(const HealthConfig& healthConfig) : healthConfig(healthConfig) {}

    float GetHealthMultiplier(float health) const {
        const float low = healthConfig.Thresholds.Low;
        return health > low ? 1 : std::clamp(health / low * 0.65f + 0.05f, 0.05f, 0.7f);
    }

private:
    HealthConfig healthConfig;
};

} // namespace Quandrel::Games::Vtx::Game
