#pragma once

#include "Game/Config/BotsConfig.h"
#include "Game/Controllers/Bot/IBotShotStrategies.h"
#include "Game/Player.h"
#include "Quandrel.Games.Core/Stores/ScopedStoreFactory.h"

#include <memory>
#include <optional>

namespace Quandrel::Games::Vtx::Game {

/// A bot's mind: it has its strategies plan each hit, then watches the ball and says when the moment has come.
class BotBrain {
public:
    BotBrain(std::unique_ptr<IBotServeShotStrategy> serveShotStrategy, std::unique_ptr<IBotReturnShotStrategy> returnShotStrategy,
             Ref<IBotPlayerDiagnostics> diagnostics);

    void SetBoostAvailable(bool isAvailable) { returnShotStrategy->SetBoostAvailable(isAvailable); }
    void SetOpponentReturnShotCapabilities(const IReturnShotCapabilities& opponent);
    void EnterBoostMode();
    void EnterExhaustionMode() { returnShotStrategy->EnterExhaustionMode(); }

    void StartPoint(bool isNewServer);
    void PointComplete() { enabled = false; }
    void EnableHitting() { hittingEnabled = true; }

    void ServeWhenReady(bool isBoostAvailable);
    void ServeTimerUpdated(float progress) { serveShotStrategy->SetTimerProgress(progress); }
    void BallTossed(const ServeTossSimulation& simulation);
    void OpponentHitBall(const Shot& shot, const ReturnShotGuidance& guidance);

    // The mode in which to hit, when this is the step for it.
    std::optional<ShotMode> ServeSimulationStepped(const ServeTossSimulationStep& step);
    std::optional<ShotMode> SimulationStepped(const SimulationStep& step);

private:
    template <typename Plan>
    std::optional<ShotMode> HitIfDue(const std::optional<Plan>& plan, int stepNumber);

    std::unique_ptr<IBotServeShotStrategy> serveShotStrategy;
    std::unique_ptr<IBotReturnShotStrategy> returnShotStrategy;
    Ref<IBotPlayerDiagnostics> diagnostics;
    std::optional<BotServePlan> servePlan;
    std::optional<BotReturnPlan> returnPlan;
    bool enabled = false;
    bool hittingEnabled = false;
    int pointHitCount = 0; ///< By either player.
};

/// Gives a bot the strategies of its kind and rating.
class BotBrainFactory {
public:
    explicit BotBrainFactory(Ref<IScopedLocalNameValueStoreFactory> nameValueStoreFactory)
        : nameValueStoreFactory(std::move(nameValueStoreFactory)) {}

    BotBrain Create(const Player& player, const ServeTimings& serveTimings, Ref<IBotPlayerDiagnostics> diagnostics,
                    const BotsConfig& config) const;

private:
    Ref<IScopedLocalNameValueStoreFactory> nameValueStoreFactory;
};

} // namespace Quandrel::Games::Vtx::Game
