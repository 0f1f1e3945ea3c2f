/*
 * Carries the ball from toss to hit to flight and passes what happens to it on to the players, the
 * umpire and the view. The toss, the replay of a shot's simulated steps and the run-on simulation
 * take turns at moving the ball, and each is given this object to report to. For a hit,
 * PutInFlight starts the replay, and CallHit comes last because it lets the umpire judge.
 * currentShot ties a point together: CallHit sets it, EndPlay and ShowPointOutcome hand it to the
 * view, and TakePositions clears it.
 */
#include "Game/Controllers/MatchControllerBase.h"

#include "Game/Consts.h"

#include <utility>

namespace Quandrel::Games::Vtx::Game {

namespace {

// Both are gentler than gravity, which leaves time to aim and to see the ball drop.
constexpr float TossAcceleration = -3.5f;
constexpr QdVector3 DroppedTossAcceleration{0, -7, 0};

// The lambda keeps a pointer to the controller and asks for the transform at each call, so the
// controller must outlive the result.
PhysicalPlayer Physical(int number, const PlayerController& controller) {
    return {number, [controller = &controller] { return controller->Transform(); }};
}

} // namespace

// Members are built in the order the header declares them: the umpire needs playerControllers, and
// the steps player needs the view as well. The simulations and the umpire receive *this before the
// subclass exists, so none may call back during construction.
MatchControllerBase::MatchControllerBase(const Ref<IScope>& scope, const MatchParticipants& participants,
                                         Ref<IUmpireServeTimer> serveTimer)
    : QdBase(scope),
      view(participants.View),
      playerControllers(participants.P1Controller, participants.P2Controller),
      umpire(*this, std::move(serveTimer), participants.FirstTo, P1Controller().Player(), P2Controller().Player(),
             participants.Server),
      runOnSimulation(*this),
      serveBallTosser(*this),
      simulatedStepsPlayer(*this, Physical(1, P1Controller()), Physical(2, P2Controller()),
                           BallVisibilityTester(view->ProjectionMatrix())) {
    P1Controller().SetOpponent(participants.P2Controller);
    P2Controller().SetOpponent(participants.P1Controller);

    // These handlers are pure virtual here; the calls land in the subclass.
    P1Controller().BallReturned().Add(this, {this, &MatchControllerBase::OnP1ReturnedBall});
    P2Controller().BallReturned().Add(this, {this, &MatchControllerBase::OnP2ReturnedBall});
    P1Controller().BallServed().Add(this, {this, &MatchControllerBase::OnP1ServedBall});
    P2Controller().BallServed().Add(this, {this, &MatchControllerBase::OnP2ServedBall});
}

Task<> MatchControllerBase::Start() {
    co_await view->AnimateToTable();
    umpire.StartMatch();
}

void MatchControllerBase::FixedUpdate(float dt) {
    playerControllers.FixedUpdate(dt);
    // The run-on goes before the replay, so when a replay step ends in Complete, the run-on first
    // advances on the next tick.
    runOnSimulation.FixedUpdate(dt);
    simulatedStepsPlayer.FixedUpdate();
    serveBallTosser.FixedUpdate();
}

void MatchControllerBase::LateUpdate(float dt) {
    playerControllers.Update(dt);
    PositionPlayers();
}

void MatchControllerBase::PositionPlayers() {
    view->PositionPlayer1(P1Controller().Transform());
    view->PositionPlayer2(P2Controller().Transform());
}

ReturnShotGuidance MatchControllerBase::PutInFlight(const PlayerController& hitter, const ShotPtr& shotPtr) {
    const Shot& shot = *shotPtr;
    if (shot.Type.IsServe()) {
        // The struck ball now follows the shot's steps, so the toss must stop moving it.
        serveBallTosser.Stop();
        playerControllers.BallInPlay();
    }

    // The ball of an earlier flight must not run on beside this one.
    runOnSimulation.Disable();
    // The second argument points into the shot, so it is valid only while that shot lives.
    SimulatedStepsPlayer::Flight flight(shotPtr, &shot.SimSummary.Steps);
    if (hitter.Player().Number == 1) {
        simulatedStepsPlayer.BallHitByP1(std::move(flight));
    } else {
        simulatedStepsPlayer.BallHitByP2(std::move(flight));
    }
    return shot.IsMishit() ? ReturnShotGuidance::None : hitter.Opponent()->OpponentHitBall(shot);
}

void MatchControllerBase::CallHit(const PlayerController& hitter, ShotPtr shot) {
    // Stored before the umpire hears of the hit: if the umpire ends the point at once, EndPlay
    // already needs this shot.
    currentShot = std::move(shot);
    umpire.PlayerHitBall(hitter.Player());
}

void MatchControllerBase::TakePositions(const Player& server) {
    // If the point ends with nobody striking the ball, the view gets null and not the shot of the
    // point before.
    currentShot = nullptr;
    runOnSimulation.Disable();
    simulatedStepsPlayer.Play(nullptr);

    // Must precede the two calls below, which look up the server and receiver by role.
    playerControllers.SetServer(server.Number);
    playerControllers.Server().PositionToServe();
    playerControllers.Receiver().PositionToReceiveServe();
}

Task<> MatchControllerBase::AnnounceServer(const Player& server) {
    return server.Number == 1 ? view->Player1ToServe() : view->Player2ToServe();
}

void MatchControllerBase::StartTossingBall(const Player& server) {
    // The serve position is laid out for player 1, and player 2 uses its mirror image.
    const QdVector3 hand = server.Number == 1 ? Consts::BallServePos : Consts::BallServePos.MirrorHorizontally();
    serveBallTosser.Start(hand, Consts::BallServeMaxHeight, TossAcceleration);
}

void MatchControllerBase::EndPlay(PointReason reason) {
    playerControllers.PointComplete();
    view->PointComplete(currentShot);

    if (reason == PointReason::FailedToServeInTime) {
        serveBallTosser.Stop();
        // No position is given here: the ball falls from the state that the last toss step stored
        // through Initialise.
        runOnSimulation.Enable();
        view->ServeTimedOut();
        playerControllers.Server().FailedToServeInTime();
    }
}

Task<> MatchControllerBase::ShowPointOutcome(const PointComplete& pc) {
    // This is who serves next, not who served the point just finished.
    const int server = pc.NextServer.Number;
    const bool p1Scored = pc.Scorer.Number == 1;

    // A timeout is picked out by its reason, before the point type is looked at.
    if (pc.Reason == PointReason::FailedToServeInTime) {
        return p1Scored ? view->Player1WonPoint_P2FailedToServeInTime(pc.Score, pc.IsMatchPoint, server)
                        : view->Player2WonPoint_P1FailedToServeInTime(pc.Score, pc.IsMatchPoint, server);
    }
    if (pc.PointType == PointType::Winner) {
        return p1Scored ? view->Player1WonPoint_P1HitWinner(pc.Score, pc.Reason, pc.IsMatchPoint, server, currentShot)
                        : view->Player2WonPoint_P2HitWinner(pc.Score, pc.Reason, pc.IsMatchPoint, server);
    }
    // Whatever is neither a timeout nor a winner lands here, so forced and unforced errors share
    // these two calls.
    return p1Scored ? view->Player1WonPoint_P2Fouled(pc.Score, pc.Reason, pc.IsMatchPoint, server, currentShot)
                    : view->Player2WonPoint_P1Fouled(pc.Score, pc.Reason, pc.IsMatchPoint, server, currentShot);
}

Task<> MatchControllerBase::ShowMatchOutcome(const MatchComplete& mc) {
    return mc.Scorer.Number == 1 ? view->Player1WonMatch(mc.Scorer, mc.Score) : view->Player2WonMatch(mc.Scorer, mc.Score);
}

void MatchControllerBase::Starting(const ServeTossSimulation& simulation) {
    umpire.BallTossed();
    view->BallToss_Starting();
    playerControllers.Server().ServeSimulationStarting(simulation);
}

void MatchControllerBase::Apexed() {
    umpire.BallApexed();
    playerControllers.Server().ServeSimulationApexed();
}

void MatchControllerBase::Stepped(const ServeTossSimulationStep& step, float posYNorm, float progress) {
    view->UpdateBallServePos(step.Position, progress);
    playerControllers.Server().ServeSimulationStepped(step, posYNorm);
    // Refreshed at each toss step but not enabled, so that a serve that times out can drop the
    // ball from its latest position at its latest speed.
    runOnSimulation.Initialise(step.Position, step.Velocity, DroppedTossAcceleration);
}

void MatchControllerBase::BallBehindPlayer2() {
    umpire.BallBehindPlayer2();
    view->BallBehindPlayer2();
}

void MatchControllerBase::BallHitNet(const SimulationStep& step) {
    umpire.BallHitNet();
    view->BallHitNet(step.Position, step.Velocity);
}

void MatchControllerBase::Complete(const SimulationStep& step) {
    // Enabled before the umpire is told, so that if the umpire's answer leads to TakePositions,
    // its Disable comes later and holds.
    runOnSimulation.Enable(step.Position, step.Velocity);
    umpire.BallOutOfPlay();
}

} // namespace Quandrel::Games::Vtx::Game
