#pragma once

#include "Game/Physics/ISimulationCallbacks.h"
#include "Game/Physics/Simulation.h"

#include <optional>

namespace Quandrel::Games::Vtx::Game {

/// The live ball, which keeps bouncing for the eye once a rally's replay has ended.
class RunOnSimulation {
public:
    explicit RunOnSimulation(ISimulationCallbacks& callbacks) : callbacks(callbacks) {}

    /// Stores where the ball will start from; without an acceleration it falls under gravity.
    void Initialise(QdVector3 position, QdVector3 velocity, std::optional<QdVector3> acceleration = {});
    void Enable(QdVector3 position, QdVector3 velocity, std::optional<QdVector3> acceleration = {});
    void Enable();
    void Disable() { enabled = false; }

    void FixedUpdate(float dt);

private:
    ISimulationCallbacks& callbacks;
    Simulation simulation;
    Simulation::StartArgs start{.Acceleration = Consts::GravityVector};
    bool enabled = false;
};

} // namespace Quandrel::Games::Vtx::Game
