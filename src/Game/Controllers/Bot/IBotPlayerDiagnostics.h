#pragma once

#include "Game/Shots/ShotType.h"
#include "Game/Shots/Timings/ServeTossTimingWindows.h"
#include "Quandrel.Core/Lifetime/Object.h"

#include <optional>
#include <string_view>

namespace Quandrel::Games::Vtx::Game {

/// Which mode a bot chose, and by which setting or rule.
struct BotShotStrategyMeta {
    Game::ShotMode ShotMode = Game::ShotMode::None;
    std::string_view ShotModeAttributeName;
    float ShotModeProbability = 0;
};

/// Why a bot returns as it does. Times and costs are in steps.
struct BotReturnShotStrategyMeta : BotShotStrategyMeta {
    std::optional<int> ModeChangedCost;
    int ReactionTime = 0;
    bool SmashFlailTriggered = false;
    int ThinkingCost = 0;
    bool TimingImpatienceTriggered = false;
    std::optional<float> BoostDelay;
    std::string_view ShotModeReason;
};

/// Why a bot serves as it does.
struct BotServeShotStrategyMeta : BotShotStrategyMeta {
    ServeTossTimingWindowKind TimingWindow = ServeTossTimingWindowKind::None;
    float TimingWindowProbability = 0;
};

/// A sink for debugging tools, which override the decisions that they want to see.
class IBotPlayerDiagnostics : public virtual Object {
public:
    virtual void ReturnPrepared(const BotReturnShotStrategyMeta&) {}
    virtual void ServePrepared(const BotServeShotStrategyMeta&) {}
};

using NullBotPlayerDiagnostics = IBotPlayerDiagnostics;

} // namespace Quandrel::Games::Vtx::Game
