#pragma once

#include "Game/Controllers/Bot/IBotPlayerDiagnostics.h"
#include "Game/Controllers/ReturnShotGuidance.h"
#include "Game/Physics/ServeToss/ServeTossSimulation.h"

namespace Quandrel::Games::Vtx::Game {

/// What a bot means to do with a ball: the step at which to strike it, and in which mode.
template <typename Reasons>
struct BotPlan {
    int HitStepNumber = 0;
    Game::ShotMode ShotMode = Game::ShotMode::None;
    Reasons Meta;
};

using BotReturnPlan = BotPlan<BotReturnShotStrategyMeta>;
using BotServePlan = BotPlan<BotServeShotStrategyMeta>;

/// Plans a bot's returns. A strategy overrides the news that it cares about.
class IBotReturnShotStrategy {
public:
    virtual ~IBotReturnShotStrategy() = default;

    /// `hitCount` is the number of hits in this point, the incoming one included.
    virtual BotReturnPlan OpponentHitBall(const Shot& incomingShot, int hitCount, const ReturnShotGuidance& guidance) = 0;

    virtual void SetBoostAvailable(bool) {}
    virtual void SetOpponentReturnShotCapabilities(const IReturnShotCapabilities&) {}
    virtual void EnterBoostMode() {}
    virtual void EnterExhaustionMode() {}
    virtual void StartPoint(bool /*isNewServer*/) {}
};

/// Plans a bot's serves. A strategy overrides the news that it cares about.
class IBotServeShotStrategy {
public:
    virtual ~IBotServeShotStrategy() = default;

    /// No plan lets this toss pass.
    virtual std::optional<BotServePlan> BallTossed(const ServeTossSimulation& simulation) = 0;

    virtual void SetOpponentReturnShotCapabilities(const IReturnShotCapabilities&) {}
    virtual void SetTimerProgress(float) {}
    virtual void EnterBoostMode() {}
    virtual void ServeWhenReady(bool /*isBoostAvailable*/) {}
};

} // namespace Quandrel::Games::Vtx::Game
