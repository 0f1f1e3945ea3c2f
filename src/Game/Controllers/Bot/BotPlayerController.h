/*
 * Declares the controller that plays for a bot by forwarding events to a BotBrain it owns. Serving
 * runs from PrepareToServeAsync through ServeWhenReady to the toss events, and returning from an
 * incoming shot through the ball coming in reach to the incoming steps.
 */
#pragma once

#include "Game/Controllers/Bot/BotBrain.h"
#include "Game/Controllers/PlayerController.h"

namespace Quandrel::Games::Vtx::Game {

/// The computer opponent, which hits when its brain says so.
class BotPlayerController final : public PlayerController {
public:
    BotPlayerController(PlayerControllerArgs args, Ref<IBotPlayerMatchView> view, BotBrain botBrain);

    void StartMatch() override;
    void EnterBoostMode() override;
    void PrepareToReceiveServe(bool isNewServer) override;
    Task<> PrepareToServeAsync(bool isNewServer) override;
    void ServeWhenReady() override { botBrain.ServeWhenReady(IsBoostAvailable()); }
    void UpdateServeTimer(float progress) override { botBrain.ServeTimerUpdated(progress); }
    void ServeSimulationStarting(const ServeTossSimulation& simulation) override;
    void ServeSimulationStepped(const ServeTossSimulationStep& step, float posYNorm) override;
    void PointComplete() override;

private:
    void OnBoostAvailable(bool isAvailable) override { botBrain.SetBoostAvailable(isAvailable); }
    void OnIncomingShot(const Shot& incoming, const ReturnShotGuidance& guidance) override {
        botBrain.OpponentHitBall(incoming, guidance);
    }
    // A return is planned as soon as the opponent hits, but the brain withholds it until this
    // call.
    void OnBallInReach() override { botBrain.EnableHitting(); }
    void OnIncomingStep(const SimulationStep& step) override;
    void OnExhaustionDetected() override;

    // Holds its strategies by unique_ptr, so it can be moved but not copied.
    BotBrain botBrain;
};

} // namespace Quandrel::Games::Vtx::Game
