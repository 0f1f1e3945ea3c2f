/*
 * Adds up tick time while running and reports the share used, then completion, until Start begins
 * again from zero.
 */
#include "Game/Controllers/MatchServeTimer.h"

#include "Quandrel.Core/Math/Numbers.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Game {

MatchServeTimer::MatchServeTimer(const Ref<IScope>& scope, TimeSpan timeSpan)
    : QdBase(scope), targetSeconds(static_cast<float>(timeSpan.TotalSeconds())) {}

void MatchServeTimer::Start() {
    elapsed = 0;
    running = true;
}

void MatchServeTimer::Tick(float dt) {
    if (!running) {
        return;
    }

    elapsed += dt;
    const float progress = std::min(1.0f, elapsed / targetSeconds);
    onProgress.Invoke(progress);

    if (RoughlyEquals(progress, 1.0f)) {
        // Cleared before the event, so a handler that calls Start leaves the timer running.
        running = false;
        onComplete.Invoke();
    }
}

} // namespace Quandrel::Games::Vtx::Game
