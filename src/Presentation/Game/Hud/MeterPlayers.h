#pragma once

#include "Presentation/Game/Hud/Scorer.h"

#include <utility>

namespace Quandrel::Games::Vtx {

/// All that a player's view may do with its side's boost meter.
class BoostMeterPlayer {
public:
    /// Bound to no meter; it has to be assigned before use.
    BoostMeterPlayer() = default;

    static BoostMeterPlayer CreateForP1(const Ref<Scorer>& scorer) { return BoostMeterPlayer(scorer->BoostMeterOf(1)); }
    static BoostMeterPlayer CreateForP2(const Ref<Scorer>& scorer) { return BoostMeterPlayer(scorer->BoostMeterOf(2)); }

    void Update(int value, bool showSparkles) const { meter->AnimateIncrease(value, showSparkles); }
    void Use() const { meter->AnimateReset(); }

private:
    explicit BoostMeterPlayer(Ref<BoostMeter> meter) : meter(std::move(meter)) {}

    Ref<BoostMeter> meter;
};

/// All that a player's view may do with its side's health meter.
class HealthMeterPlayer {
public:
    /// Bound to no meter; it has to be assigned before use.
    HealthMeterPlayer() = default;

    static HealthMeterPlayer CreateForP1(const Ref<Scorer>& scorer) { return HealthMeterPlayer(scorer->HealthMeterOf(1)); }
    static HealthMeterPlayer CreateForP2(const Ref<Scorer>& scorer) { return HealthMeterPlayer(scorer->HealthMeterOf(2)); }

    void SetShotsRemaining(int count) const { meter->SetHealthyShotsRemaining(count); }
    void SetStatus(Game::HealthStatus status) const { meter->SetStatus(status); }
    void SetValue(float value) const { meter->SetValue(value); }

private:
    explicit HealthMeterPlayer(Ref<HealthMeter> meter) : meter(std::move(meter)) {}

    Ref<HealthMeter> meter;
};

} // namespace Quandrel::Games::Vtx
