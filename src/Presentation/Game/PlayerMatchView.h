#pragma once

#include "Game/Controllers/IPlayerMatchView.h"
#include "Presentation/Game/Hud/MeterPlayers.h"
#include "Presentation/Game/Scene/Ball.h"

#include <concepts>
#include <utility>

namespace Quandrel::Games::Vtx {

/// Where one player's state shows.
struct PlayerDisplays {
    Ref<Vtx::Ball> Ball;
    BoostMeterPlayer BoostMeter;
    HealthMeterPlayer HealthMeter;
};

/// What the human's and the bot's views have in common: their meters on the scorer, and their cue on the ball.
template <std::derived_from<Game::IPlayerMatchView> Interface>
class PlayerMatchView : public Interface {
public:
    explicit PlayerMatchView(PlayerDisplays displays) : displays(std::move(displays)) {}

    /// The cue comes a step early, so that it is on the screen when the window opens.
    void LastStepOfEarlyWindow() override { this->PerfectWindowEntered(); }
    void PerfectWindowExited() override { displays.Ball->PerfectWindowExited(); }

    void EnterBoostMode() override { inBoostMode = true; }
    void UpdateBoostMeter(int value, bool available) override { displays.BoostMeter.Update(value, available); }

    void UseBoost() override {
        if (!inBoostMode) {
            displays.BoostMeter.Use();
        }
    }

    void UpdateHealthMeter(float health) override { displays.HealthMeter.SetValue(health); }
    void UpdateHealthStatus(Game::HealthStatus status) override { displays.HealthMeter.SetStatus(status); }
    void UpdateHealthyShotsRemaining(int remaining) override { displays.HealthMeter.SetShotsRemaining(remaining); }

protected:
    PlayerDisplays displays;
    bool inBoostMode = false;
};

/// A bot has no controls, and its perfect moment only ends the ball's trail.
class BotPlayerMatchView final : public PlayerMatchView<Game::IBotPlayerMatchView> {
public:
    using PlayerMatchView::PlayerMatchView;

    void PerfectWindowEntered() override { displays.Ball->PerfectWindowEnteredBot(); }
};

} // namespace Quandrel::Games::Vtx
