/*
 * Steps a simulation of its own while enabled and passes on its barrier, floor, table and
 * out-of-bounds events together with the ball's movement. The start state is kept apart from the
 * running simulation, so a new one takes effect at the next `Enable`.
 */
#include "Game/Physics/RunOnSimulation.h"

#include <limits>

namespace Quandrel::Games::Vtx::Game {

void RunOnSimulation::Initialise(QdVector3 position, QdVector3 velocity, std::optional<QdVector3> acceleration) {
    // `Simulation::Start` takes a missing acceleration as zero, which would let the ball fly on in
    // a straight line.
    start = {.Position = position, .Velocity = velocity, .Acceleration = acceleration.value_or(Consts::GravityVector)};
}

void RunOnSimulation::Enable(QdVector3 position, QdVector3 velocity, std::optional<QdVector3> acceleration) {
    Initialise(position, velocity, acceleration);
    Enable();
}

void RunOnSimulation::Enable() {
    enabled = true;
    // Begins again from the stored start, even if the ball was already running; nothing resumes
    // where `Disable` left it.
    simulation.Start(start);
}

void RunOnSimulation::FixedUpdate(float dt) {
    if (!enabled) {
        return;
    }

    const SimulationEvents events = simulation.Step(dt);
    // Separate tests, because one step can carry several events: a barrier hit may come with the
    // first out-of-bounds event.
    if (const auto& hit = events.BallHitBarrier) {
        callbacks.BallHitBarrier(hit->Position, hit->Velocity);
    }
    if (const auto& hit = events.BallHitFloor) {
        callbacks.BallHitFloor(hit->Position, hit->Velocity);
    }
    if (const auto& hit = events.BallHitTable) {
        callbacks.BallHitTable(hit->Position, hit->Velocity, std::numeric_limits<int>::max());
    }
    if (events.BallOutOfBounds) {
        callbacks.BallOutOfBounds();
    }
    callbacks.BallMoved(simulation.CurrentStep());
}

} // namespace Quandrel::Games::Vtx::Game
