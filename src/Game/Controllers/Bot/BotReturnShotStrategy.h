#pragma once

#include "Game/Config/BotsConfig.h"
#include "Game/Controllers/Bot/BotShotStrategy.h"
#include "Game/Controllers/Bot/IBotShotStrategies.h"
#include "Quandrel.Core/Logging/IQdLogger.h"
#include "Quandrel.Core/Values/PersistentBool.h"

#include <optional>

namespace Quandrel::Games::Vtx::Game {

/// Lets the first chop serve that a player ever plays succeed, by making the bot attack it.
class BotReturnShotOverrides {
public:
    explicit BotReturnShotOverrides(const Ref<ILocalNameValueStore>& localStore)
        : p1HasPerformedChopServe("p1_has_performed_chop_serve", localStore) {}

    std::optional<ShotMode> TryGetShotMode(const Shot& incomingShot);

private:
    PersistentBool p1HasPerformedChopServe;
};

/// Decides, the moment the opponent strikes, in which mode and at which step a bot returns the ball.
class BotReturnShotStrategy final : public IBotReturnShotStrategy, private BotShotStrategy {
public:
    BotReturnShotStrategy(float botRating, IReturnShotCapabilities capabilities, const BotsReturningConfig& config,
                          BotReturnShotOverrides overrides);

    BotReturnPlan OpponentHitBall(const Shot& incomingShot, int hitCount, const ReturnShotGuidance& guidance) override;

    void SetBoostAvailable(bool isAvailable) override;
    void SetOpponentReturnShotCapabilities(const IReturnShotCapabilities& opponent) override { StudyOpponent(opponent); }
    void EnterBoostMode() override { inBoostMode = true; }
    void EnterExhaustionMode() override;
    void StartPoint(bool isNewServer) override;

    /// Logs where among the windows a planned hit falls. It is for whoever tunes the bots; a match does not call it.
    static void LogDiagnostics(IQdLogger& logger, const ShotTimingWindows& timingWindows, int hitStepNumber);

private:
    using Meta = BotReturnShotStrategyMeta;

    /// The previous ball, where the bot found the right answer to it and will stick with that.
    struct Sequences {
        bool Chop = false;
        bool ChopServe = false;
        bool Loop = false;
        bool Smashable = false;
        bool Smash = false;
    };

    ShotMode GetShotMode(const Shot& incoming, int hitCount, Meta& meta);
    bool WillBoost(const Shot& incoming);
    ShotMode ReactTo(const Shot& incoming, int hitCount, Meta& meta) const;
    ShotMode ReactToSmashable(int hitCount, Meta& meta) const;
    ShotMode ReactToHeavyBackspin(const Shot& incoming, Meta& meta) const;
    ShotMode ReactToHeavyTopspin(Meta& meta) const;
    ShotMode ReactToLightBackspin(Meta& meta) const;
    ShotMode ReactToLightTopspin(Meta& meta) const;

    int GetHitStepNumber(const Shot& incoming, const ReturnShotGuidance& guidance, Meta& meta) const;
    int GetDelay(const Shot& incoming, const ReturnShotGuidance& guidance, Meta& meta) const;
    void DrawBoostDelay();

    BotsReturningAttributes attributes;
    IReturnShotCapabilities capabilities;
    BotReturnShotOverrides overrides;
    IClosedInterval boostDelayThreshold;
    int boostDelayCount = 0;
    int boostDelayTarget = 0;
    bool boostAvailable = false;
    bool inBoostMode = false;
    Sequences inSequence;
};

} // namespace Quandrel::Games::Vtx::Game
