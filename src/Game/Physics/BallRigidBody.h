#pragma once

#include "Game/Physics/BallPosition.h"
#include "Quandrel.Core/Math/QdVector.h"

namespace Quandrel::Games::Vtx::Game {

/// A ball under constant acceleration, with a one-level undo of position and velocity for trial moves.
class BallRigidBody {
public:
    QdVector3 Acceleration;
    BallPosition Position;
    QdVector3 Velocity;

    void BeginTx() { CommitTx(); }

    void CommitTx() {
        prevPosition = Position;
        prevVelocity = Velocity;
    }

    void RollbackTx() {
        Position = prevPosition;
        Velocity = prevVelocity;
    }

    void Step(float dt) {
        Position = Position + (Velocity + Acceleration * dt * 0.5f) * dt;
        Velocity = Velocity + Acceleration * dt;
    }

    void StepImmediate(float dt) {
        Step(dt);
        CommitTx();
    }

private:
    BallPosition prevPosition;
    QdVector3 prevVelocity;
};

/// The ball as bouncers receive it.
using PhysicalBall = BallRigidBody;

} // namespace Quandrel::Games::Vtx::Game
