/*
 * Moves a health value by a signed rate per second and derives its status from the result. Update
 * has no effect while the status is Normal, so nothing drains before EnterExhaustionMode has run.
 */
#include "Game/Controllers/HealthTracker.h"

#include "Quandrel.Core/Math/Numbers.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Game {

namespace {

/// The rate that crosses the whole bar in so many seconds, but in no less than one.
float RateFor(int seconds) {
    // RateFor(20) gives 0.05 per second; zero or negative seconds count as 1, so the division
    // stays valid.
    return 1 / static_cast<float>(std::max(seconds, 1));
}

} // namespace

HealthTracker::HealthTracker(const Ref<IScope>& scope, const IHealthStats& stats, const HealthConfig& config)
    : QdBase(scope),
      thresholds(config.Thresholds),
      gainPerSec(RateFor(config.RecoveryTime)),
      lossPerSec(RateFor(Denorm(stats.Stamina.Current, config.DepletionTime))) {}

void HealthTracker::Update(float dt) {
    const bool isExhausted = health.Status != HealthStatus::Normal;
    if (isExhausted) {
        UpdateHealth(std::clamp(health.Value + changePerSec * dt, 0.0f, 1.0f));
    }
}

HealthStatus HealthTracker::StatusAt(float value) const {
    if (value <= thresholds.Critical) {
        return HealthStatus::Critical;
    }
    return value <= thresholds.Low ? HealthStatus::Low : HealthStatus::Warning;
}

void HealthTracker::UpdateHealth(float value) {
    const HealthStatus previous = health.Status;
    // StatusAt has no Normal result, so the first call here leaves that status for good.
    health = {value, StatusAt(value)};
    if (health.Status != previous) {
        statusChanged.Invoke(health.Status);
    }
}

} // namespace Quandrel::Games::Vtx::Game
