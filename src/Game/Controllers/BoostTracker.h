#pragma once

#include "Game/Shots/Shot.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Games.Core/Events/Event.h"

namespace Quandrel::Games::Vtx::Game {

class IBoostTracker : public virtual Object {
public:
    virtual bool Available() const = 0;
    virtual IEvent<>& BoostEarned() = 0;

    /// The perfect hits stored up.
    virtual int Value() const = 0;
    virtual float ValueNorm() const = 0;

    /// A serve or return without boost.
    virtual void BallHit(const Shot& shot) = 0;
    virtual void Reset() = 0;
    virtual void Unlimited() = 0;
};

/// Charges a player's boost from perfect hits. The charge lasts from point to point until a boosted shot spends it.
class BoostTracker final : public QdBase, public IBoostTracker {
public:
    BoostTracker(const Ref<IScope>& scope, int boostThreshold) : QdBase(scope), boostThreshold(boostThreshold) {}

    bool Available() const override { return Value() >= boostThreshold; }
    IEvent<>& BoostEarned() override { return boostEarned; }
    int Value() const override { return unlimited ? boostThreshold : perfectCount; }
    float ValueNorm() const override;

    void BallHit(const Shot& shot) override;
    void Reset() override { perfectCount = 0; }
    void Unlimited() override { unlimited = true; }

private:
    Event<> boostEarned{this};
    int boostThreshold;
    int perfectCount = 0;
    bool unlimited = false;
};

/// Decides when a whole match goes into boost mode, where every shot is boosted. No match does at present.
struct BoostModeMonitor {
    bool HasEnteredBoostMode = false;
    bool IsBoostModeRequired = false;
};

} // namespace Quandrel::Games::Vtx::Game
