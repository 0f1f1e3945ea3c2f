/*
 * Runs one player's side of a rally. An opponent's hit stores the incoming shot and its guidance,
 * the simulation steps then advance the timing, and a hit request combines these into a return, or
 * uses the toss timing for a serve. After either shot the meters are updated and the derived class
 * is told before the event reaches its listeners. The stored shot also marks the turn: a hit takes
 * it and the end of the point drops it.
 */
#include "Game/Controllers/PlayerController.h"

#include "Game/Shots/ShotFactory.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <utility>

namespace Quandrel::Games::Vtx::Game {

// The positioner and both timing trackers are built from player and *view, so those two members
// must stay declared ahead of them in the class.
PlayerController::PlayerController(PlayerControllerArgs args, Ref<IPlayerMatchView> playerView)
    : player(std::move(args.Player)),
      view(std::move(playerView)),
      boostTracker(args.BoostTracker),
      healthTracker(args.HealthTracker),
      exhaustionMonitor(args.ExhaustionMonitor),
      pickupController(args.PickupController),
      serveShotCalculator(std::move(args.ServeShotCalculator)),
      returnShotCalculator(std::move(args.ReturnShotCalculator)),
      positioner(player.TableSide(), player.Character.Tactics.Current),
      serveShotTimingTracker(args.ServeTimings, *view),
      returnShotTimingTracker(*view) {
    // The count of healthy shots goes straight to the view. A health status passes through this
    // class because the positioner needs it as well.
    exhaustionMonitor->HealthyShotsUpdated().Add(this, {view, &IPlayerMatchView::UpdateHealthyShotsRemaining});
    exhaustionMonitor->ExhaustionDetected().Add(this, {this, &PlayerController::OnExhaustionDetected});
    healthTracker->StatusChanged().Add(this, {this, &PlayerController::OnHealthStatusChanged});
}

// A serve takes precedence; with no serve and no ball to answer the result is None.
ShotTiming PlayerController::CurrentTiming() const {
    if (isServing) {
        return ShotFactory::GetShotTiming(ServeTiming());
    }
    return incomingShot ? ShotFactory::GetShotTiming(returnShotTimingTracker.Current()) : ShotTiming::None;
}

void PlayerController::RequestHitBall(ShotMode shotMode, QdVector3 ballPos) {
    const Ref keepAlive(this); // the hit may end the match
    // The shot is taken before the hit is played, so a second request, even one made by a listener
    // during this hit, finds nothing to return.
    const std::optional<ShotSummary> incoming = std::exchange(incomingShot, std::nullopt);
    if (isServing) {
        Serve(shotMode, ballPos);
    } else if (incoming) {
        Return(shotMode, ballPos, *incoming);
    } else {
        return;
    }
    // Reached only after a real serve or return, mishits included; a request out of turn has
    // already left.
    exhaustionMonitor->BallHit();
}

void PlayerController::Serve(ShotMode shotMode, QdVector3 ballPos) {
    const auto serve = std::make_shared<const ServeShot>(serveShotCalculator->Create({
        .RequestedMode = shotMode,
        .HitPos = ballPos,
        .Timing = ServeTiming(),
        .Ability = player.Character,
        .Health = Health(),
    }));

    // Cleared before any callback or listener runs, so they see the serve as done and a repeated
    // request cannot serve again.
    isServing = false;
    serveShotTimingTracker.SimulationComleted();
    UpdateMeters(*serve);
    positioner.PlayerHitBall_AnticipateReturn(*serve);
    OnServed(*serve);
    ballServed.Invoke(serve);
}

void PlayerController::Return(ShotMode shotMode, QdVector3 ballPos, const ShotSummary& incoming) {
    // Read once, so that the calculator and the pickup's forced target work from the same timing.
    const ReturnShotTiming timing = returnShotTimingTracker.BallHit();
    const auto shot = std::make_shared<const ReturnShot>(returnShotCalculator->Create({
        .IncomingShot = incoming,
        .RequestedMode = shotMode,
        .HitPos = ballPos,
        .Timing = timing,
        .Ability = player.Character,
        .Health = Health(),
        .OpponentPos = Opponent()->Position(),
        .MiniBoostTracker = miniBoostTracker,
        .ForcedTarget = pickupController->P1RequestsTarget(timing, shotMode, incoming, incomingGuidance),
    }));

    UpdateMeters(*shot);
    // After a mishit the positioner keeps its present course, but the derived class and the
    // listeners still hear of the shot.
    if (!shot->IsMishit()) {
        positioner.PlayerHitBall_AnticipateReturn(*shot);
    }
    OnReturned(*shot);
    ballReturned.Invoke({incomingGuidance, shot});
}

// A boosted shot empties the boost tracker and does not count towards filling it again. Other
// shots are counted first, so the availability and value announced afterwards already include
// them.
void PlayerController::UpdateMeters(const Shot& shot) {
    if (shot.IsBoosted) {
        boostTracker->Reset();
        view->UseBoost();
    } else {
        boostTracker->BallHit(shot);
        OnBoostAvailable(IsBoostAvailable());
        view->UpdateBoostMeter(boostTracker->Value(), IsBoostAvailable());
    }
    view->UpdateHealthMeter(Health().Value);
}

void PlayerController::EnterBoostMode() {
    boostTracker->Unlimited();
    view->EnterBoostMode();
    positioner.EnterBoostMode();
}

void PlayerController::Update(float dt) {
    healthTracker->Update(dt);
    view->UpdateHealthMeter(Health().Value);
}

void PlayerController::ServeSimulationStarting(const ServeTossSimulation&) {
    serveShotTimingTracker.SimulationStarting();
}

void PlayerController::ServeSimulationStepped(const ServeTossSimulationStep& step, float posYNorm) {
    serveShotTimingTracker.SimulationStepped(step, posYNorm);
}

void PlayerController::ServeSimulationCompleted() {
    serveShotTimingTracker.SimulationComleted();
}

ReturnShotGuidance PlayerController::OpponentHitBall(const Shot& incoming) {
    incomingShot = incoming.ToSummary();
    incomingGuidance = ReturnShotGuidanceCalculator::Calculate(incoming, player.Character);
    positioner.OpponentHitBall_PrepareToReceive(incoming);
    // The windows must be in place before the first step of this ball reaches
    // ReturnSimulationStepped.
    returnShotTimingTracker.SetTimingWindows(incoming.TimingWindows, incoming.SimSummary.Apex);

    OnBoostAvailable(IsBoostAvailable());
    OnIncomingShot(incoming, incomingGuidance);
    return incomingGuidance;
}

void PlayerController::ReturnSimulationStepped(const SimulationStep& step) {
    // Ignores steps once the ball has been answered, and steps over the other half. For the side
    // whose value is -1, z = -0.4 is followed and z = 0.4 is not.
    if (!incomingShot || Sign(step.Position.z) != static_cast<int>(player.TableSide())) {
        return;
    }

    // Compares for equality so that OnBallInReach runs at a single step of the flight. The
    // incoming shot must carry timing windows.
    if (step.StepNumber == incomingShot->TimingWindows.value().InPlay.Start.StepNumber) {
        OnBallInReach();
    }
    returnShotTimingTracker.SimulationStepped(step.StepNumber);
    OnIncomingStep(step);
}

// Clearing both the serve flag and the incoming shot makes a late hit request do nothing until the
// next point sets one of them.
void PlayerController::PointComplete() {
    isServing = false;
    incomingShot.reset();
    incomingGuidance = ReturnShotGuidance::None;
    positioner.EaseOut();
    miniBoostTracker.PointComplete();
    healthTracker->Stop();
}

void PlayerController::OnHealthStatusChanged(HealthStatus status) {
    positioner.SetHealthStatus(status);
    view->UpdateHealthStatus(status);
}

} // namespace Quandrel::Games::Vtx::Game
