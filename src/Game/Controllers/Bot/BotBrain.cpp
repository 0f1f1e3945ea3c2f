/*
 * Ties a bot's two strategies to the course of a point. A toss or an opponent's hit is turned into
 * a plan by the serve or return strategy, and the plan goes to the diagnostics. Each simulation
 * step is then compared with the plan, and the shot mode comes back on the step where the hit is
 * due. StartPoint has to come first in a point, because it resets the hit count and the two flags
 * that gate hitting.
 */
#include "Game/Controllers/Bot/BotBrain.h"

#include "Game/Controllers/Bot/BotReturnShotStrategy.h"
#include "Game/Controllers/Bot/BotServeShotStrategy.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <fmt/format.h>

#include <utility>

namespace Quandrel::Games::Vtx::Game {

BotBrain::BotBrain(std::unique_ptr<IBotServeShotStrategy> serveShotStrategy,
                   std::unique_ptr<IBotReturnShotStrategy> returnShotStrategy, Ref<IBotPlayerDiagnostics> diagnostics)
    : serveShotStrategy(std::move(serveShotStrategy)),
      returnShotStrategy(std::move(returnShotStrategy)),
      diagnostics(std::move(diagnostics)) {}

void BotBrain::SetOpponentReturnShotCapabilities(const IReturnShotCapabilities& opponent) {
    returnShotStrategy->SetOpponentReturnShotCapabilities(opponent);
    serveShotStrategy->SetOpponentReturnShotCapabilities(opponent);
}

void BotBrain::EnterBoostMode() {
    returnShotStrategy->EnterBoostMode();
    serveShotStrategy->EnterBoostMode();
}

void BotBrain::StartPoint(bool isNewServer) {
    pointHitCount = 0;
    enabled = true;
    // Plans outlive a point, so this flag keeps an old one from firing until ServeWhenReady or
    // EnableHitting raises it.
    hittingEnabled = false;
    returnShotStrategy->StartPoint(isNewServer);
}

void BotBrain::ServeWhenReady(bool isBoostAvailable) {
    hittingEnabled = true;
    serveShotStrategy->ServeWhenReady(isBoostAvailable);
}

void BotBrain::BallTossed(const ServeTossSimulation& simulation) {
    // Assigned even when empty: a toss that is let pass also wipes the plan of an earlier toss.
    servePlan = serveShotStrategy->BallTossed(simulation);
    if (servePlan) {
        diagnostics->ServePrepared(servePlan->Meta);
    }
}

void BotBrain::OpponentHitBall(const Shot& shot, const ReturnShotGuidance& guidance) {
    // Counts the opponent's hit before passing the number on. If the bot served, its serve was 1
    // and this return is 2.
    returnPlan = returnShotStrategy->OpponentHitBall(shot, ++pointHitCount, guidance);
    diagnostics->ReturnPrepared(returnPlan->Meta);
}

template <typename Plan>
std::optional<ShotMode> BotBrain::HitIfDue(const std::optional<Plan>& plan, int stepNumber) {
    // The step must match exactly. If hitting is enabled only after the planned step, that plan
    // goes unused.
    if (!enabled || !hittingEnabled || !plan || plan->HitStepNumber != stepNumber) {
        return std::nullopt;
    }

    // One hit per enabling; later steps return nothing until hitting is enabled again.
    hittingEnabled = false;
    ++pointHitCount;
    return plan->ShotMode;
}

std::optional<ShotMode> BotBrain::ServeSimulationStepped(const ServeTossSimulationStep& step) {
    const bool isFalling = step.Velocity.y < 0;
    return isFalling ? HitIfDue(servePlan, step.StepNumber) : std::nullopt;
}

std::optional<ShotMode> BotBrain::SimulationStepped(const SimulationStep& step) {
    return HitIfDue(returnPlan, step.StepNumber);
}

BotBrain BotBrainFactory::Create(const Player& player, const ServeTimings& serveTimings, Ref<IBotPlayerDiagnostics> diagnostics,
                                 const BotsConfig& config) const {
    // Throws if the player's kind is not a BotPlayer.
    const float rating = std::get<BotPlayer>(player.Kind).Rating;
    const Ref<IQdLogger> logger = QdLog::GetForTag(fmt::format("{0}_p{1}", "BotBrain", player.Number));
    const BotReturnShotOverrides overrides(
        nameValueStoreFactory->Create(fmt::format("BotReturnShotOverrides_p{0}", player.Number)));

    return {std::make_unique<BotServeShotStrategy>(logger, rating, player.Character, serveTimings, config.Serving),
            std::make_unique<BotReturnShotStrategy>(rating, player.Character, config.Returning, overrides),
            std::move(diagnostics)};
}

} // namespace Quandrel::Games::Vtx::Game
