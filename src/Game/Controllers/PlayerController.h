#pragma once

#include "Game/Config/ServingConfig.h"
#include "Game/Controllers/BoostTracker.h"
#include "Game/Controllers/ExhaustionMonitor.h"
#include "Game/Controllers/HealthTracker.h"
#include "Game/Controllers/IPlayerMatchView.h"
#include "Game/Controllers/PlayerPositioner.h"
#include "Game/Controllers/ReturnShotGuidance.h"
#include "Game/Controllers/SkinEvents/IPickupController.h"
#include "Game/Player.h"
#include "Game/Shots/Returns/ReturnShotCalculator.h"
#include "Game/Shots/Serves/ServeShotCalculator.h"
#include "Game/Shots/Timings/ReturnShotTimingTracker.h"
#include "Game/Shots/Timings/ServeShotTimingTracker.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/QdBase.h"

#include <memory>

namespace Quandrel::Games::Vtx::Game {

/// What either kind of player plays with.
struct PlayerControllerArgs {
    Game::Player Player;
    Ref<IBoostTracker> BoostTracker;
    Ref<IHealthTracker> HealthTracker;
    Ref<IExhaustionMonitor> ExhaustionMonitor;
    Game::ServeTimings ServeTimings;
    std::unique_ptr<IServeShotCalculator> ServeShotCalculator;
    std::unique_ptr<IReturnShotCalculator> ReturnShotCalculator;
    Ref<IPickupController> PickupController = Make<NullPickupController>();
};

/// Plays one side of the table: it follows the toss or the incoming ball, turns a request to hit into a shot, and keeps the
/// player's position, boost and health. The human and the bot differ in where the request comes from.
class PlayerController : public QdBase {
public:
    IEvent<const GuidedReturnShot&>& BallReturned() { return ballReturned; }
    IEvent<const ServeShotPtr&>& BallServed() { return ballServed; }
    IEvent<>& BoostEarned() { return boostTracker->BoostEarned(); }
    IEvent<>& Exhausted() { return exhaustionMonitor->ExhaustionDetected(); }

    const Game::Player& Player() const { return player; }
    Game::Health Health() const { return healthTracker->Health(); }
    bool IsBoostAvailable() const { return boostTracker->Available(); }
    const PlayerTransform& Transform() const { return positioner.Transform(); }
    QdVector3 Position() const { return Transform().Position; }
    const IReturnShotCapabilities& ReturnShotCapabilities() const { return player.Character; }

    Ref<PlayerController> Opponent() const { return opponent.Lock(); }
    void SetOpponent(const Ref<PlayerController>& other) { opponent = other; }

    bool IsServing() const { return isServing; }

    /// The timing that a hit would have at this moment.
    ShotTiming CurrentTiming() const;

    /// The guidance for the ball on its way; `None` before the first of a point.
    const ReturnShotGuidance& IncomingGuidance() const { return incomingGuidance; }

    /// Serves or returns the ball from `ballPos`. Nothing happens when it is not this player's turn.
    void RequestHitBall(ShotMode shotMode, QdVector3 ballPos);

    // The match and its frames

    virtual void StartMatch() {}
    virtual void EnterBoostMode();
    void FixedUpdate(float dt) { positioner.Update(dt); }
    virtual void Update(float dt);

    // Before a point

    void PositionToServe() { positioner.PositionToServe(); }
    void PositionToReceiveServe() { positioner.PositionToReceiveServe(); }
    void StartHealthRecovery() { healthTracker->StartRecovering(); }
    virtual void PrepareToReceiveServe(bool isNewServer) = 0;
    virtual Task<> PrepareToServeAsync(bool isNewServer) = 0;

    // The server's toss, repeated until it is struck or the time is up

    virtual void ServeWhenReady() = 0;
    virtual void UpdateServeTimer(float progress) = 0;
    virtual void ServeSimulationStarting(const ServeTossSimulation& simulation);
    virtual void ServeSimulationStepped(const ServeTossSimulationStep& step, float posYNorm);
    virtual void ServeSimulationApexed() {}
    virtual void ServeSimulationCompleted();
    virtual void FailedToServeInTime() {}

    // The rally. Only the opponent's good shots are announced.

    void BallInPlay() { healthTracker->StartDepleting(); }
    ReturnShotGuidance OpponentHitBall(const Shot& incoming);
    void ReturnSimulationStepped(const SimulationStep& step);
    virtual void PointComplete();

protected:
    PlayerController(PlayerControllerArgs args, Ref<IPlayerMatchView> view);

    void SetServing(bool serves) { isServing = serves; }
    const ServeShotTiming& ServeTiming() const { return serveShotTimingTracker.Current(); }

    virtual void OnBoostAvailable(bool isAvailable) = 0;
    virtual void OnIncomingShot(const Shot& incoming, const ReturnShotGuidance& guidance) = 0;

    /// The incoming ball has crossed the net.
    virtual void OnBallInReach() = 0;
    virtual void OnIncomingStep(const SimulationStep&) {}

    // After the shot has been made and before the match hears of it.
    virtual void OnServed(const ServeShot&) {}
    virtual void OnReturned(const ReturnShot&) {}

    virtual void OnExhaustionDetected() { healthTracker->EnterExhaustionMode(); }

private:
    void Serve(ShotMode shotMode, QdVector3 ballPos);
    void Return(ShotMode shotMode, QdVector3 ballPos, const ShotSummary& incoming);
    void UpdateMeters(const Shot& shot);
    void OnHealthStatusChanged(HealthStatus status);

    Event<const GuidedReturnShot&> ballReturned{this};
    Event<const ServeShotPtr&> ballServed{this};

    Game::Player player;
    Ref<IPlayerMatchView> view;
    Ref<IBoostTracker> boostTracker;
    Ref<IHealthTracker> healthTracker;
    Ref<IExhaustionMonitor> exhaustionMonitor;
    Ref<IPickupController> pickupController;
    std::unique_ptr<IServeShotCalculator> serveShotCalculator;
    std::unique_ptr<IReturnShotCalculator> returnShotCalculator;
    Weak<PlayerController> opponent;

    PlayerPositioner positioner;
    MiniBoostTracker miniBoostTracker;
    ServeShotTimingTracker serveShotTimingTracker;
    ReturnShotTimingTracker returnShotTimingTracker;

    bool isServing = false;
    std::optional<ShotSummary> incomingShot; ///< The ball that this player has yet to answer.
    ReturnShotGuidance incomingGuidance;
};

using IPlayerController = PlayerController;

} // namespace Quandrel::Games::Vtx::Game
