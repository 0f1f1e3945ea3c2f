/*
 * Connects the controller's match events to the BotBrain and turns the brain's answers into hits.
 * Events that start a point, toss the ball or end the point are passed on, mostly after the base
 * class has handled them. On each step the brain may return a shot mode, and the ball is then
 * requested to be hit at that step's position.
 */
#include "Game/Controllers/Bot/BotPlayerController.h"

#include <utility>

namespace Quandrel::Games::Vtx::Game {

BotPlayerController::BotPlayerController(PlayerControllerArgs args, Ref<IBotPlayerMatchView> view, BotBrain botBrain)
    : PlayerController(std::move(args), std::move(view)), botBrain(std::move(botBrain)) {}

void BotPlayerController::StartMatch() {
    // The strategies keep only whether the opponent can flip at this moment. Without this call
    // they assume that it cannot and log a warning.
    botBrain.SetOpponentReturnShotCapabilities(Opponent()->ReturnShotCapabilities());
}

void BotPlayerController::EnterBoostMode() {
    PlayerController::EnterBoostMode();
    botBrain.EnterBoostMode();
}

void BotPlayerController::PrepareToReceiveServe(bool isNewServer) {
    SetServing(false);
    botBrain.StartPoint(isNewServer);
}

Task<> BotPlayerController::PrepareToServeAsync(bool isNewServer) {
    SetServing(true);
    botBrain.StartPoint(isNewServer);
    // A bot has nothing to wait for, so the task is already complete.
    return Task<>::CompletedTask();
}

void BotPlayerController::ServeSimulationStarting(const ServeTossSimulation& simulation) {
    PlayerController::ServeSimulationStarting(simulation);
    botBrain.BallTossed(simulation);
}

void BotPlayerController::ServeSimulationStepped(const ServeTossSimulationStep& step, float posYNorm) {
    PlayerController::ServeSimulationStepped(step, posYNorm);
    if (const auto mode = botBrain.ServeSimulationStepped(step)) {
        RequestHitBall(*mode, step.Position);
    }
}

void BotPlayerController::OnIncomingStep(const SimulationStep& step) {
    if (const auto mode = botBrain.SimulationStepped(step)) {
        RequestHitBall(*mode, step.Position);
    }
}

void BotPlayerController::PointComplete() {
    PlayerController::PointComplete();
    botBrain.PointComplete();
}

void BotPlayerController::OnExhaustionDetected() {
    botBrain.EnterExhaustionMode();
    PlayerController::OnExhaustionDetected();
}

} // namespace Quandrel::Games::Vtx::Game
