/*
 * Declares the strategy that picks a bot's serve. Its state has two lifespans: ServeWhenReady
 * resets the delay, the boost and the timer progress for each serve, while the weighted timings,
 * the boost mode and what is known of the opponent carry on from serve to serve.
 */
#pragma once

#include "Game/Config/BotsConfig.h"
#include "Game/Controllers/Bot/BotShotStrategy.h"
#include "Game/Controllers/Bot/IBotShotStrategies.h"
#include "Quandrel.Core/Logging/IQdLogger.h"
#include "Quandrel.Core/Random/WeightedList.h"

namespace Quandrel::Games::Vtx::Game {

/// Decides on which toss a bot serves, how well it times the ball and in which mode.
class BotServeShotStrategy final : public IBotServeShotStrategy, private BotShotStrategy {
public:
    BotServeShotStrategy(Ref<IQdLogger> logger, float botRating, IServeShotAbility ability, const ServeTimings& serveTimings,
                         const BotsServingConfig& config);

    std::optional<BotServePlan> BallTossed(const ServeTossSimulation& simulation) override;

    void SetOpponentReturnShotCapabilities(const IReturnShotCapabilities& opponent) override { StudyOpponent(opponent); }
    // Matters only while tosses are being let pass, where high progress cuts the wait short.
    void SetTimerProgress(float progress) override { timerProgress = progress; }
    void EnterBoostMode() override { inBoostMode = true; }
    void ServeWhenReady(bool isBoostAvailable) override;

private:
    // Not const, because drawing the very late window removes it from the weights.
    int GetHitStepNumber(const ServeTossSimulation& simulation, BotServeShotStrategyMeta& meta);
    ShotMode GetShotMode(BotServeShotStrategyMeta& meta);
    bool WantsToBoost() const;

    Ref<IQdLogger> logger;
    IServeShotAbility ability;
    BotsServingAttributes attributes;
    ServeTossTimingWindowCalculator timingWindowCalculator;
    WeightedList<ServeTossTimingWindowKind> weightedTimings;
    bool boostAvailable = false;
    bool inBoostMode = false;
    int delayCount = 0;
    // The number of the toss to serve on, counted from 1.
    int delayTarget = 0;
    float timerProgress = 0;
};

} // namespace Quandrel::Games::Vtx::Game
