#pragma once

#include "Game/Physics/BallBouncer.h"
#include "Game/Physics/BallRigidBody.h"
#include "Game/Physics/SimulationStep.h"

#include <memory>
#include <optional>

namespace Quandrel::Games::Vtx::Game {

/// What befell the ball in one step. A step has at most one net, table or floor contact.
struct SimulationEvents {
    std::optional<Collision> BallHitBarrier;
    std::optional<Collision> BallHitFloor;
    std::optional<Collision> BallHitNet;
    std::optional<Collision> BallHitTable;
    std::optional<SimEvent> BallMissedTable;
    bool BallOutOfBounds = false; ///< Reported once per flight.
    bool BallUnderTable = false;
};

/// Moves the ball in fixed steps and resolves its contacts with net, table, floor and barrier.
///
/// A contact ends its step: the ball is moved to the instant of contact, bounced and nudged clear, and the rest of the step's
/// time is dropped. The shot tables are tuned to flights that behave this way.
class Simulation {
public:
    struct StartArgs {
        QdVector3 Position;
        QdVector3 Velocity;
        std::optional<QdVector3> Acceleration;                   ///< Without one the ball flies straight.
        const IBallBouncerFactory* BallBouncerFactory = nullptr; ///< Needed only during `Start`.
    };

    void Start(const StartArgs& args);
    SimulationEvents Step(float dt);

    float ElapsedFixedTime() const { return elapsedFixedTime; }
    int StepNumber() const { return stepNumber; }
    const QdVector3& Position() const { return ball.Position.Center(); }
    const QdVector3& Velocity() const { return ball.Velocity; }

    /// The ball's present state as a step without flags.
    SimulationStep CurrentStep() const { return {stepNumber, Position(), Velocity()}; }

private:
    enum class NetResult { Clear, Beside, Hit };

    /// One step in the making: the ball before it and after an unobstructed move.
    struct Move {
        float Dt = 0;
        PhysicalBall Before;
        BallPosition After;
    };

    /// Whether the step, clear of the net, can meet nothing else: so it is for most steps of a flight, which then need no
    /// Resolve below.
    bool StaysInOpenAir(const Move& move) const;
    // Each Resolve rules out a contact, as it is for nearly every step, and leaves one that happens to the function after it.
    NetResult ResolveNet(const Move& move, SimulationEvents& events);
    NetResult MeetNet(const Move& move, SimulationEvents& events, float zdir);
    bool ResolveTable(const Move& move, SimulationEvents& events);
    bool BounceOffTable(const Move& move, SimulationEvents& events);
    bool ResolveFloor(const Move& move, SimulationEvents& events);
    bool MeetFloor(const Move& move, SimulationEvents& events);
    void ResolveBounds(const Move& move, SimulationEvents& events);
    void MeetBarrier(const Move& move, SimulationEvents& events);

    void HitTableSide(SimulationEvents& events);
    void GoOutOfBounds(SimulationEvents& events);
    void BounceOffRing(float restitution);
    void RestOnFloor();

    void BinaryApproachYFromAbove(float dt, float targetY);
    void BinaryApproachZ(float dt, float targetZ, float zdir);

    IBallBouncer& Bouncer() { return ballBouncer ? *ballBouncer : defaultBallBouncer; }
    SimEvent Snapshot() const { return {stepNumber, Position(), Velocity()}; }

    PhysicalBall ball;
    DefaultBallBouncer defaultBallBouncer;
    std::unique_ptr<IBallBouncer> ballBouncer;
    bool ballHitTable = false;
    bool ballMissedTable = false;
    bool ballOutOfBounds = false;
    bool ballPassedBarrier = false;
    float elapsedFixedTime = 0;
    int stepNumber = 0;
};

using ISimulation = Simulation;

} // namespace Quandrel::Games::Vtx::Game
