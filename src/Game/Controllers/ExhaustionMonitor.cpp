/*
 * Counts hits down towards zero, reports the remaining number after each, and ignores further hits
 * once exhaustion has been raised.
 */
#include "Game/Controllers/ExhaustionMonitor.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Game {

void ExhaustionMonitor::BallHit() {
    if (detected) {
        return;
    }

    remaining = std::max(remaining - 1, 0);
    detected = remaining == 0;
    healthyShotsUpdated.Invoke(remaining);
    if (detected) {
        exhaustionDetected.Invoke();
    }
}

} // namespace Quandrel::Games::Vtx::Game
