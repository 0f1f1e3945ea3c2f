#pragma once

#include "Game/Health.h"
#include "Game/Shots/Timings/ITimingCues.h"
#include "Quandrel.Core/Lifetime/Object.h"

namespace Quandrel::Games::Vtx::Game {

/// What the match shows of either player: timing cues, boost and health.
class IPlayerMatchView : public virtual Object, public ITimingCues {
public:
    virtual void EnterBoostMode() = 0;
    virtual void UpdateBoostMeter(int value, bool available) = 0;
    virtual void UseBoost() = 0;

    virtual void UpdateHealthMeter(float health) = 0;
    virtual void UpdateHealthStatus(HealthStatus status) = 0;
    virtual void UpdateHealthyShotsRemaining(int remaining) = 0;
};

/// A bot has nothing more to show.
using IBotPlayerMatchView = IPlayerMatchView;

} // namespace Quandrel::Games::Vtx::Game
