/*
 * Declares the health model as a value, a status and one current rate. StartDepleting,
 * StartRecovering and Stop only choose the rate; Update applies it over time. StatusChanged is
 * raised from UpdateHealth, and only when the status differs from the one before.
 */
#pragma once

#include "Game/Character.h"
#include "Game/Config/HealthConfig.h"
#include "Game/Health.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Games.Core/Events/Event.h"

namespace Quandrel::Games::Vtx::Game {

class IHealthTracker : public virtual Object {
public:
    virtual IEvent<HealthStatus>& StatusChanged() = 0;
    virtual Game::Health Health() const = 0;

    virtual void EnterExhaustionMode() = 0;
    virtual void StartDepleting() = 0;
    virtual void StartRecovering() = 0;
    virtual void Stop() = 0;
    virtual void Update(float dt) = 0;
};

/// A player's health. It is full until exhaustion; from then on it drains during rallies and recovers before serves.
class HealthTracker final : public QdBase, public IHealthTracker {
public:
    HealthTracker(const Ref<IScope>& scope, const IHealthStats& stats, const HealthConfig& config);

    IEvent<HealthStatus>& StatusChanged() override { return statusChanged; }
    Game::Health Health() const override { return health; }

    // Passes the value through unchanged to force a new status, which is what unlocks Update.
    void EnterExhaustionMode() override { UpdateHealth(health.Value); }
    void StartDepleting() override { changePerSec = -lossPerSec; }
    void StartRecovering() override { changePerSec = gainPerSec; }
    void Stop() override { changePerSec = 0; }
    void Update(float dt) override;

private:
    HealthStatus StatusAt(float value) const;
    void UpdateHealth(float value);

    Event<HealthStatus> statusChanged{this};
    HealthThresholds thresholds;
    float gainPerSec;
    float lossPerSec;
    // Signed, unlike the two rates above, which are positive. It may be set before exhaustion and
    // simply waits until Update starts to use it.
    float changePerSec = 0;
    Game::Health health;
};

} // namespace Quandrel::Games::Vtx::Game
