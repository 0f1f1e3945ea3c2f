#pragma once

#include "Game/Controllers/IMatchView.h"
#include "Game/Controllers/PlayerControllerAccessor.h"
#include "Game/Controllers/ServeBallTosser.h"
#include "Game/Physics/RunOnSimulation.h"
#include "Game/Physics/SimulatedStepsPlayer.h"
#include "Game/Rules/Umpire.h"
#include "Quandrel.Core/Lifetime/QdBase.h"

namespace Quandrel::Games::Vtx::Game {

/// The parties to any match.
struct MatchParticipants {
    Ref<IMatchView> View;
    Ref<PlayerController> P1Controller;
    Ref<PlayerController> P2Controller;
    Player Server;
    int FirstTo = 0;
};

/// The play that a real match and the tutorial have in common: it moves the ball and passes what happens to it between the
/// players, the umpire and the view. A subclass answers the umpire and the players' hits, from the steps offered here.
class MatchControllerBase : public QdBase,
                            protected IUmpireCallbacks,
                            protected ISimulationCallbacks,
                            protected IServeTossSimulationCallbacks {
public:
    PlayerController& P1Controller() const { return playerControllers.P1(); }
    PlayerController& P2Controller() const { return playerControllers.P2(); }

    /// Takes the camera to the table, then lets the umpire begin.
    virtual Task<> Start();

    /// One simulation step of `Consts::SimDt`.
    virtual void FixedUpdate(float dt);

    /// After every frame.
    virtual void LateUpdate(float dt);

protected:
    MatchControllerBase(const Ref<IScope>& scope, const MatchParticipants& participants, Ref<IUmpireServeTimer> serveTimer);

    virtual void OnP1ServedBall(const ServeShotPtr& serve) = 0;
    virtual void OnP2ServedBall(const ServeShotPtr& serve) = 0;
    virtual void OnP1ReturnedBall(const GuidedReturnShot& guided) = 0;
    virtual void OnP2ReturnedBall(const GuidedReturnShot& guided) = 0;

    /// Starts replaying the shot and warns the receiver, unless it is a mishit. Gives the receiver's guidance.
    ReturnShotGuidance PutInFlight(const PlayerController& hitter, const ShotPtr& shot);

    /// The last thing to do about a hit, since the umpire may end the point over it.
    void CallHit(const PlayerController& hitter, ShotPtr shot);

    /// Clears the table and sends the players to their places.
    void TakePositions(const Player& server);
    Task<> AnnounceServer(const Player& server);
    void StartTossingBall(const Player& server);

    /// Stops the players and tells the view that the point is over, dropping the ball if it was never served.
    void EndPlay(PointReason reason);
    Task<> ShowPointOutcome(const PointComplete& pc);
    Task<> ShowMatchOutcome(const MatchComplete& mc);

    void PositionPlayers();

    void Starting(const ServeTossSimulation& simulation) override;
    void Apexed() override;
    void Stepped(const ServeTossSimulationStep& step, float posYNorm, float progress) override;
    void Completed() override { playerControllers.Server().ServeSimulationCompleted(); }

    void BallBehindPlayer1() override { umpire.BallBehindPlayer1(); }
    void BallBehindPlayer2() override;
    void BallHitBarrier(QdVector3 position, QdVector3 velocity) override { view->BallHitBarrier(position, velocity); }
    void BallHitFarSideOfTable(QdVector3 position, int bounceNum) override { view->BallHitFarSideOfTable(position, bounceNum); }
    void BallHitFloor(QdVector3 position, QdVector3 velocity) override { view->BallHitFloor(position, velocity); }
    void BallHitHittersSideOfTable() override { umpire.BallHitHittersSideOfTable(); }
    void BallHitNearSideOfTable(QdVector3 position, int bounceNum) override { view->BallHitNearSideOfTable(position, bounceNum); }
    void BallHitNet(const SimulationStep& step) override;
    void BallHitReceiversSideOfTable() override { umpire.BallHitReceiversSideOfTable(); }
    void BallHitTable(QdVector3 position, QdVector3 velocity, int bounceNum) override {
        view->BallHitTable(position, velocity, bounceNum);
    }
    void BallMissedTable() override { umpire.BallMissedTable(); }
    void BallMoved(const SimulationStep& step) override { view->UpdateBallPosition(step.Position, step.Velocity); }
    void BallOutOfBounds() override { view->BallOutOfBounds(); }
    void BallUnderTable() override { umpire.BallUnderTable(); }
    void Complete(const SimulationStep& step) override;
    void Stepped(const SimulationStep& step) override { playerControllers.ReturnSimulationStepped(step); }

    Ref<IMatchView> view;
    PlayerControllerAccessor playerControllers;
    Umpire umpire;
    ShotPtr currentShot; ///< The last one struck in this point.

private:
    RunOnSimulation runOnSimulation;
    ServeBallTosser serveBallTosser;
    SimulatedStepsPlayer simulatedStepsPlayer;
};

} // namespace Quandrel::Games::Vtx::Game
