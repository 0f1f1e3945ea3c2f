/*
 * Counts perfect hits towards a boost and announces when it is earned.
 */
#include "Game/Controllers/BoostTracker.h"

namespace Quandrel::Games::Vtx::Game {

float BoostTracker::ValueNorm() const {
    // A threshold of 0 already counts as available, so it never reaches the division.
    return Available() ? 1 : static_cast<float>(perfectCount) / static_cast<float>(boostThreshold);
}

void BoostTracker::BallHit(const Shot& shot) {
    if (shot.IsMishit() || shot.HitTiming != ShotTiming::Perfect || Available()) {
        return;
    }

    ++perfectCount;
    // Hits on a full charge returned above, so this fires once per charge: with a threshold of 8,
    // on the eighth hit.
    if (Available()) {
        boostEarned.Invoke();
    }
}

} // namespace Quandrel::Games::Vtx::Game
