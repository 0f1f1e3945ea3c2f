#include "Game/Physics/Simulation.h"

#include <cmath>

namespace Quandrel::Games::Vtx::Game {

namespace {

constexpr float MaxMinorMovement = 0.0001f; // a search ends on a sub-step shorter than this
constexpr float PosTolerance = 0.0001f;     // or this close to the surface
constexpr int MaxSearchSteps = 10;
constexpr float Nudge = 0.01f; // the share of a step for which a bounced ball moves on
constexpr float RestTolerance = 0.00001f;
constexpr float BarrierInnerRadius = 4.2f;
constexpr float BarrierOpenBehindZ = -2.0f; // behind the camera the barrier holds the ball instead of throwing it back
constexpr float Ceiling = 5.0f;

bool OverlapsNet(const BallPosition& ball) {
    return ball.Right() >= Consts::NetLeft && ball.Left() <= Consts::NetRight && ball.Top() >= Consts::NetBottom &&
           ball.Bottom() <= Consts::NetTop;
}

bool MayTouchNet(const BallPosition& from, const BallPosition& to) {
    const auto jumpsAcross = [](const BallPosition& left, const BallPosition& right) {
        return left.Right() <= Consts::NetLeft && right.Left() >= Consts::NetRight;
    };
    const bool fellPast = from.Bottom() >= Consts::NetTop && to.Top() <= Consts::NetBottom;
    const bool staysLow = from.Bottom() <= Consts::NetTop && to.Bottom() <= Consts::NetTop;
    return OverlapsNet(from) || OverlapsNet(to) || fellPast || (staysLow && (jumpsAcross(from, to) || jumpsAcross(to, from)));
}

/// Whether the ball is so far inside the barrier that its distance from the table's centre, at most the sum of its distances
/// along x and z, need not be worked out: the ball is there for nearly every step of a flight.
bool IsWellInsideBarrier(const BallPosition& ball) {
    constexpr float Reach = BarrierInnerRadius * 0.95f;
    return std::abs(ball.Center().x) + std::abs(ball.Center().z) <= Reach;
}

bool IsWithinTable(const BallPosition& ball) {
    return std::abs(ball.Center().x) <= Consts::TableRight && std::abs(ball.Center().z) <= Consts::TableFar;
}

/// Closes in on a surface by ever shorter sub-steps. `gap` gives the distance left, negative once the ball is through.
template <typename Gap>
void Approach(PhysicalBall& ball, float dt, float QdVector3::* axis, Gap gap) {
    float subStep = dt * 0.5f;
    float previous = ball.Position.Center().*axis;

    for (int i = 0; i < MaxSearchSteps; ++i) {
        ball.BeginTx();
        ball.Step(subStep);

        const float current = ball.Position.Center().*axis;
        const float remaining = gap(ball.Position);
        if (std::abs(current - previous) < MaxMinorMovement || std::abs(remaining) < PosTolerance) {
            return;
        }

        if (remaining < 0) {
            ball.RollbackTx();
            subStep *= 0.5f;
        } else {
            ball.CommitTx();
            previous = current;
        }
    }
}

} // namespace

void Simulation::Start(const StartArgs& args) {
    stepNumber = 0;
    elapsedFixedTime = 0;
    ballHitTable = false;
    ballMissedTable = false;
    ballOutOfBounds = false;
    ballPassedBarrier = false;
    ballBouncer = args.BallBouncerFactory ? args.BallBouncerFactory->Create() : nullptr;

    const bool startsInTableTop = std::abs(args.Position.y - Consts::TableTop) < RestTolerance;
    ball.Position = BallPosition(startsInTableTop ? args.Position.SetY(0.761f) : args.Position);
    ball.Velocity = args.Velocity;
    ball.Acceleration = args.Acceleration.value_or(QdVector3{});
    ball.CommitTx(); // each step begins where the one before committed the ball
}

SimulationEvents Simulation::Step(float dt) {
    ++stepNumber;
    elapsedFixedTime += dt;

    Move move{.Dt = dt, .Before = ball};
    ball.Step(dt);
    move.After = ball.Position;

    SimulationEvents events;
    const NetResult net = ResolveNet(move, events);
    if (net == NetResult::Clear && StaysInOpenAir(move)) {
        ball.CommitTx();
        return events;
    }
    const bool ended =
        net == NetResult::Hit || (net == NetResult::Clear && (ResolveTable(move, events) || ResolveFloor(move, events)));
    if (!ended) {
        ResolveBounds(move, events);
    }

    ball.CommitTx();
    return events;
}

bool Simulation::StaysInOpenAir(const Move& move) const {
    // Above the table top from start to end the ball meets neither the table nor the floor below it, and well inside the
    // barrier and under the ceiling it is in bounds: what `ResolveTable`, `ResolveFloor` and `ResolveBounds` would find.
    return move.Before.Position.Bottom() >= Consts::TableTop && move.After.Bottom() > Consts::TableTop &&
           move.After.Center().y < Ceiling && IsWellInsideBarrier(move.After);
}

// Nearly every step of a flight meets nothing. Each Resolve function only rules out its contact, which takes few registers and
// no frame of its own, and leaves a contact, with its search for the instant, to the function after it.
Simulation::NetResult Simulation::ResolveNet(const Move& move, SimulationEvents& events) {
    const float zdir = SignF(ball.Velocity.z);
    const bool crossesNetPlane = Sign(move.Before.Position.Front(zdir)) != Sign(move.After.Front(zdir));
    return crossesNetPlane ? MeetNet(move, events, zdir) : NetResult::Clear;
}

Simulation::NetResult Simulation::MeetNet(const Move& move, SimulationEvents& events, float zdir) {
    if (!MayTouchNet(move.Before.Position, move.After)) {
        return NetResult::Clear;
    }
    ball.RollbackTx();
    BinaryApproachZ(move.Dt, 0, zdir);

    if (ball.Position.Left() >= Consts::NetRight || ball.Position.Right() <= Consts::NetLeft) {
        ball = move.Before;
        ball.StepImmediate(move.Dt);
        return NetResult::Beside;
    }
    if (ball.Position.Bottom() > Consts::NetTop) {
        ball = move.Before;
        ball.Step(move.Dt);
        return NetResult::Clear;
    }

    events.BallHitNet = Snapshot();
    ball.Velocity = {0.5f * ball.Velocity.x, 0.5f * ball.Velocity.y, -0.5f * ball.Velocity.z};
    ball.Acceleration = Consts::GravityVector;
    ball.StepImmediate(Nudge * move.Dt);
    if (ball.Position.Bottom() < Consts::TableTop) {
        ball.Position = ball.Position.SetBottom(Consts::TableTop);
    }
    return NetResult::Hit;
}

bool Simulation::ResolveTable(const Move& move, SimulationEvents& events) {
    const bool wasWithin = IsWithinTable(move.Before.Position);
    if (!wasWithin && !IsWithinTable(move.After)) {
        return false;
    }

    const bool entersFromSide = !wasWithin && move.After.Bottom() < Consts::TableTop;
    if (entersFromSide || move.Before.Position.Bottom() < Consts::TableTop) {
        HitTableSide(events);
        return true;
    }
    if (move.After.Bottom() > Consts::TableTop) {
        return false;
    }
    return BounceOffTable(move, events);
}

bool Simulation::BounceOffTable(const Move& move, SimulationEvents& events) {
    ball.RollbackTx();
    BinaryApproachYFromAbove(move.Dt, Consts::TableTop);
    if (!IsWithinTable(ball.Position)) {
        return false;
    }

    ballHitTable = true;
    events.BallHitTable = Snapshot();
    Bouncer().BounceOffHorizontalSurface_Table(ball);
    ball.StepImmediate(Nudge * move.Dt);
    return true;
}

bool Simulation::ResolveFloor(const Move& move, SimulationEvents& events) {
    const bool sinksBelowTable = move.Before.Position.Top() >= Consts::TableTop && move.After.Top() < Consts::TableTop;
    if (sinksBelowTable && !ballHitTable && !ballMissedTable) {
        ballMissedTable = true;
        events.BallMissedTable = Snapshot();
        return false;
    }
    if (move.After.Bottom() > Consts::Floor) {
        return false;
    }
    return MeetFloor(move, events);
}

bool Simulation::MeetFloor(const Move& move, SimulationEvents& events) {
    if (std::abs(move.Before.Position.Bottom()) < RestTolerance) {
        RestOnFloor();
        return false;
    }

    ball.RollbackTx();
    BinaryApproachYFromAbove(move.Dt, Consts::Floor);
    events.BallHitFloor = Snapshot();
    Bouncer().BounceOffHorizontalSurface_Floor(ball);
    ball.StepImmediate(Nudge * move.Dt);
    return true;
}

void Simulation::ResolveBounds(const Move& move, SimulationEvents& events) {
    if (Position().y >= Ceiling) {
        GoOutOfBounds(events);
        return;
    }
    if (IsWellInsideBarrier(ball.Position) || ball.Position.DistanceFromOrigin() <= BarrierInnerRadius) {
        return;
    }
    MeetBarrier(move, events);
}

void Simulation::MeetBarrier(const Move& move, SimulationEvents& events) {
    if (ball.Position.Bottom() > Consts::BarrierTop) {
        ballPassedBarrier = true;
        GoOutOfBounds(events);
    } else if (!ballPassedBarrier && ball.Position.Bottom() < Consts::BarrierTop) {
        ball.RollbackTx();
        events.BallHitBarrier = Collision{stepNumber, move.Before.Position.Center(), move.Before.Velocity};
        if (Position().z < BarrierOpenBehindZ) {
            ball.Acceleration = Consts::GravityVector;
        } else {
            BounceOffRing(0.4f);
        }
        if (ball.Position.Bottom() <= Consts::Floor) {
            RestOnFloor();
        }
        GoOutOfBounds(events);
    }
}

void Simulation::HitTableSide(SimulationEvents& events) {
    ball.RollbackTx();
    BounceOffRing(0.7f);
    events.BallUnderTable = true;
    GoOutOfBounds(events);
}

void Simulation::GoOutOfBounds(SimulationEvents& events) {
    events.BallOutOfBounds = !ballOutOfBounds;
    ballOutOfBounds = true;
}

void Simulation::BounceOffRing(float restitution) {
    const QdVector3 normal = Position().SetY(0).Normalize();
    ball.Velocity = QdVector3::Reflect(normal, ball.Velocity) * restitution;
    ball.Acceleration = Consts::GravityVector;
}

void Simulation::RestOnFloor() {
    ball.Position = ball.Position.SetBottom(Consts::Floor);
    ball.Velocity.y = 0;
}

void Simulation::BinaryApproachYFromAbove(float dt, float targetY) {
    Approach(ball, dt, &QdVector3::y, [=](const BallPosition& position) { return position.Bottom() - targetY; });
    ball.Position = ball.Position.SetBottom(targetY);
    ball.CommitTx();
}

void Simulation::BinaryApproachZ(float dt, float targetZ, float zdir) {
    Approach(ball, dt, &QdVector3::z, [=](const BallPosition& position) { return (targetZ - position.Front(zdir)) * zdir; });
    ball.Position = ball.Position.SetFront(targetZ, zdir);
    ball.CommitTx();
}

} // namespace Quandrel::Games::Vtx::Game
