#pragma once

#include "Game/Physics/ServeToss/ServeTossSimulation.h"

namespace Quandrel::Games::Vtx::Game {

class IServeTossSimulationCallbacks {
public:
    virtual ~IServeTossSimulationCallbacks() = default;

    virtual void Apexed() = 0;

    /// The ball is back in the hand without having been struck.
    virtual void Completed() = 0;
    virtual void Starting(const ServeTossSimulation& serveTossSimulation) = 0;

    /// `posYNorm` is the height from the hand (0) to the highest possible toss (1); `progress` is the share of this toss played.
    virtual void Stepped(const ServeTossSimulationStep& step, float posYNorm, float progress) = 0;
};

/// Tosses the ball for a serve, to a new height each time, again and again until it is stopped.
class ServeBallTosser {
public:
    explicit ServeBallTosser(IServeTossSimulationCallbacks& callbacks) : callbacks(callbacks) {}

    /// Plays the first step at once.
    void Start(QdVector3 fromPos, float tossHeight, float tossAcceleration);
    void Stop() { tossing = false; }

    void FixedUpdate();

private:
    void PrepareToss(int stepsToWait);

    IServeTossSimulationCallbacks& callbacks;
    QdVector3 startPos;
    float maxHeight = 0;
    float acceleration = 0;
    ServeTossSimulation simulation;
    std::size_t index = 0;
    int wait = 0;
    bool tossing = false;
};

} // namespace Quandrel::Games::Vtx::Game
