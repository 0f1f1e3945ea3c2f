/*
 * Declares the request for a return and the calculator that answers it. Create works through the
 * two private steps: CreateOrFallBack guards CreateSelected and supplies the lob when that throws.
 * The request is more than input, for the tracker it refers to is changed along the way.
 */
#pragma once

#include "Game/Shots/Returns/MiniBoost.h"
#include "Game/Shots/Shot.h"
#include "Game/Shots/ShotCalculator.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <optional>

namespace Quandrel::Games::Vtx::Game {

// A forward declaration is enough, since the type appears here only in parameters of declared
// methods.
struct ReturnShotArgs;

/// A player's attempt to return the ball.
struct ReturnShotRequest {
    // The incoming shot, the ability and the tracker are held by reference, so they must outlive
    // the request.
    const ShotSummary& IncomingShot;
    ShotMode RequestedMode = ShotMode::None;
    QdVector3 HitPos;
    ReturnShotTiming Timing;
    const IReturnShotAbility& Ability;
    Game::Health Health;
    QdVector3 OpponentPos;
    // Create records the selected shot here, so a second call with the same request counts a
    // second shot.
    Game::MiniBoostTracker& MiniBoostTracker;
    // Where the ball must land; without it, or when the shot is a mishit, the factory chooses.
    std::optional<QdVector3> ForcedTarget;
};

class IReturnShotCalculator {
public:
    virtual ~IReturnShotCalculator() = default;

    virtual ReturnShot Create(const ReturnShotRequest& request) = 0;
};

/// Turns the mode and timing of a hit into a return with its whole flight. A return that cannot be played becomes a lob.
class ReturnShotCalculator final : public ShotCalculator, public IReturnShotCalculator {
public:
    static constexpr float BoostedExecution = 1;
    static constexpr float MegaShotExecution = 1;

    ReturnShotCalculator(Ref<IQdLogger> logger, const HealthConfig& healthConfig,
                         const MiniBoostStatsAdjuster& miniBoostStatsAdjuster)
        : ShotCalculator(healthConfig), logger(std::move(logger)), miniBoostStatsAdjuster(miniBoostStatsAdjuster) {}

    ReturnShot Create(const ReturnShotRequest& request) override;

private:
    ReturnShot CreateOrFallBack(const ReturnShotRequest& request, const ReturnShotArgs& args) const;
    ReturnShot CreateSelected(const ReturnShotRequest& request, ReturnShotArgs args) const;
    std::optional<float> GetMiniBoostStat(ShotType type, const IShotStats& stats, const MiniBoostTracker& runs) const;

    Ref<IQdLogger> logger;
    // A copy, so the adjuster given to the constructor need not live on.
    MiniBoostStatsAdjuster miniBoostStatsAdjuster;
};

} // namespace Quandrel::Games::Vtx::Game
