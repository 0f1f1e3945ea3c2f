#pragma once

#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Games.Core/Events/Event.h"

namespace Quandrel::Games::Vtx::Game {

class IExhaustionMonitor : public virtual Object {
public:
    virtual IEvent<>& ExhaustionDetected() = 0;

    /// How many hits are left before exhaustion.
    virtual IEvent<int>& HealthyShotsUpdated() = 0;

    virtual void BallHit() = 0;
};

/// Counts a player's hits up to the one that exhausts them for the rest of the match.
class ExhaustionMonitor final : public QdBase, public IExhaustionMonitor {
public:
    ExhaustionMonitor(const Ref<IScope>& scope, int exhaustionThreshold) : QdBase(scope), remaining(exhaustionThreshold) {}

    IEvent<>& ExhaustionDetected() override { return exhaustionDetected; }
    IEvent<int>& HealthyShotsUpdated() override { return healthyShotsUpdated; }

    void BallHit() override;

private:
    Event<> exhaustionDetected{this};
    Event<int> healthyShotsUpdated{this};
    int remaining;
    bool detected = false;
};

} // namespace Quandrel::Games::Vtx::Game
