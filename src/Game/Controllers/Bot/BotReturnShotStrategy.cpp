/*
 * Plans a return in one go when the opponent hits: first the shot mode, then the step at which to
 * strike. The mode comes from an override, else a boost, else a reaction to the kind of ball,
 * usually drawn by a chance that depends on the bot's rating. The step is a random one within a
 * window or the start of a window plus a delay. What was decided is remembered in inSequence, so
 * the next ball of the same kind can get the same answer without a draw. The reasons are collected
 * in the plan's Meta.
 */
#include "Game/Controllers/Bot/BotReturnShotStrategy.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Random/QdRandom.h"
#include "Quandrel.Core/Text/Enum.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx::Game {

namespace {

// For answers that need no draw: only the reason is noted, and the attribute name and probability
// keep their defaults.
ShotMode Choose(ShotMode mode, std::string_view reason, BotReturnShotStrategyMeta& meta) {
    meta.ShotModeReason = reason;
    return mode;
}

bool IsHeavyBackspin(const Shot& shot) {
    return shot.IsBackspin() && shot.Type.IsHeavySpin();
}

} // namespace

std::optional<ShotMode> BotReturnShotOverrides::TryGetShotMode(const Shot& incomingShot) {
    if (incomingShot.Type != ShotType::ChopServe || p1HasPerformedChopServe) {
        return std::nullopt;
    }
    // Set before answering, so that later chop serves fall through to the normal choice.
    p1HasPerformedChopServe.Set();
    return ShotMode::Attack;
}

BotReturnShotStrategy::BotReturnShotStrategy(float botRating, IReturnShotCapabilities capabilities,
                                             const BotsReturningConfig& config, BotReturnShotOverrides overrides)
    : BotShotStrategy(botRating),
      attributes(config.Attributes),
      capabilities(std::move(capabilities)),
      overrides(std::move(overrides)),
      boostDelayThreshold(attributes.BoostDelay) {}

void BotReturnShotStrategy::SetBoostAvailable(bool isAvailable) {
    // Only the change from unavailable to available starts a new wait. Being told again that the
    // boost is available must not reset the count.
    if (isAvailable && !boostAvailable) {
        boostDelayCount = 0;
        DrawBoostDelay();
    }
    boostAvailable = isAvailable;
}

void BotReturnShotStrategy::EnterExhaustionMode() {
    // Replaces the threshold for later draws too. A boost already waiting gets a new target but
    // keeps its count, so balls that have gone by still count towards it.
    boostDelayThreshold = attributes.BoostDelayExhaustion;
    if (boostAvailable) {
        DrawBoostDelay();
    }
}

void BotReturnShotStrategy::DrawBoostDelay() {
    // The + 1 is there so that the rated threshold itself can be drawn. A target of 0 allows a
    // boost on the first ball.
    boostDelayTarget = QdRandom::Range(0, Rated(boostDelayThreshold) + 1);
}

void BotReturnShotStrategy::StartPoint(bool isNewServer) {
    // The fields left out become false. ChopServe survives into the next point while the server
    // stays the same, which lets the bot recognise a second chop serve in a row.
    inSequence = {.ChopServe = inSequence.ChopServe && !isNewServer};
}

BotReturnPlan BotReturnShotStrategy::OpponentHitBall(const Shot& incomingShot, int hitCount, const ReturnShotGuidance& guidance) {
    BotReturnPlan plan;
    plan.ShotMode = GetShotMode(incomingShot, hitCount, plan.Meta);
    plan.Meta.ShotMode = plan.ShotMode;
    // Needs the mode to be settled first only for the Meta; the step itself is drawn without
    // looking at the chosen mode.
    plan.HitStepNumber = GetHitStepNumber(incomingShot, guidance, plan.Meta);

    const bool attacks = plan.ShotMode == ShotMode::Attack;
    // Rebuilt only now, because GetShotMode has to see the flags of the previous ball. Any ball of
    // another kind clears a sequence: a loop that was attacked sets Loop, and a push after it
    // resets it. ChopServe is set whatever the answer was; the others also need the matching mode.
    inSequence = {
        .Chop = IsHeavyBackspin(incomingShot) && plan.ShotMode == ShotMode::Backspin,
        .ChopServe = incomingShot.Type == ShotType::ChopServe,
        .Loop = incomingShot.Type == ShotType::Loop && attacks,
        .Smashable = incomingShot.IsSmashable && attacks,
        .Smash = incomingShot.Type.IsSmash() && attacks,
    };
    return plan;
}

ShotMode BotReturnShotStrategy::GetShotMode(const Shot& incoming, int hitCount, Meta& meta) {
    // Comes before the boost, so a forced answer does not advance the boost count.
    if (const auto forced = overrides.TryGetShotMode(incoming)) {
        meta.ShotModeAttributeName = "Override";
        meta.ShotModeProbability = 1;
        return *forced;
    }
    if (inBoostMode || WillBoost(incoming)) {
        // The count already includes this ball, so one less gives the balls that went by since the
        // boost became available.
        meta.BoostDelay = static_cast<float>(boostDelayCount - 1);
        return ShotMode::Boost;
    }
    return ReactTo(incoming, hitCount, meta);
}

// A boost may be held back from a backspin ball against which this character has no boosted shot.
bool BotReturnShotStrategy::WillBoost(const Shot& incoming) {
    // Counts balls only while a boost is available. With a target of 2, counts 1 and 2 return
    // false and the third ball may be boosted. If the boost is then avoided below, the count stays
    // above the target and the next ball is considered again.
    if (!boostAvailable || ++boostDelayCount <= boostDelayTarget) {
        return false;
    }

    const BotsReturningReactions& rx = attributes.Reactions;
    // Looks at Max, whereas the reactions below look at Current: a character that cannot flip just
    // now but can at its best does not hold back here.
    if (incoming.IsBackspin() && incoming.Type.IsLightSpin() && !capabilities.CanFlip.Max) {
        return WontAvoidBoost(rx.BoostAvoidOnPush);
    }
    if (IsHeavyBackspin(incoming) && incoming.IsBallShort()) {
        return WontAvoidBoost(rx.BoostAvoidOnChopShort);
    }
    if (IsHeavyBackspin(incoming) && incoming.IsBallLong() && !capabilities.CanChop.Max && !capabilities.CanMegaLoop.Max) {
        return WontAvoidBoost(rx.BoostAvoidOnChopLong);
    }
    return true;
}

// The order decides for balls that fit several cases. A smash is handled before the smashable
// test, and a smashable ball before its spin is looked at, so a smashable backspin ball never
// reaches the backspin reactions.
ShotMode BotReturnShotStrategy::ReactTo(const Shot& incoming, int hitCount, Meta& meta) const {
    if (incoming.Type.IsSmash()) {
        return inSequence.Smash ? Choose(ShotMode::Attack, "SmashSequence", meta)
                                : AttackBy(attributes.Reactions.SmashReact, "SmashReact", meta);
    }
    if (incoming.IsSmashable) {
        return ReactToSmashable(hitCount, meta);
    }
    if (incoming.IsBackspin()) {
        return incoming.Type.IsHeavySpin() ? ReactToHeavyBackspin(incoming, meta) : ReactToLightBackspin(meta);
    }
    if (incoming.IsTopspin() || incoming.Type == ShotType::FastServe) {
        return incoming.Type.IsHeavySpin() ? ReactToHeavyTopspin(meta) : ReactToLightTopspin(meta);
    }

    QdLog::Warning(fmt::format("Unhandled incoming shot in bot mode selection: {0}. Will attack.", incoming.Type.Name()));
    return Choose(ShotMode::Attack, "Unhandled", meta);
}

ShotMode BotReturnShotStrategy::ReactToSmashable(int hitCount, Meta& meta) const {
    const BotsReturningReactions& rx = attributes.Reactions;
    if (inSequence.Smashable) {
        return Choose(ShotMode::Attack, "SmashableSequence", meta);
    }

    // The count includes the incoming hit. At 2 the bot has served and the opponent has returned,
    // so the bot's next hit is the third.
    const bool willBeThirdBall = hitCount == 2;
    return willBeThirdBall ? AttackBy(rx.SmashableReactThirdBall, "SmashableReactThirdBall", meta)
                           : AttackBy(rx.SmashableReact, "SmashableReact", meta);
}

ShotMode BotReturnShotStrategy::ReactToHeavyBackspin(const Shot& incoming, Meta& meta) const {
    const BotsReturningReactions& rx = attributes.Reactions;
    const bool couldMegaLoop = incoming.IsBallLong() && capabilities.CanMegaLoop.Current;

    if (incoming.Type == ShotType::ChopServe) {
        // A repeated chop serve is judged by its own setting, even if a mega loop is possible.
        if (inSequence.ChopServe) {
            return BackspinBy(rx.ChopReactSecondServe, "ChopReactSecondServe", meta);
        }
        return couldMegaLoop ? BackspinBy(rx.ChopServeReactWithMegaLoop, "ChopServeReactWithMegaLoop", meta)
                             : BackspinBy(rx.ChopServeReact, "ChopServeReact", meta);
    }

    // An available mega loop takes precedence over the sequence, so the bot draws anew rather than
    // repeating its backspin.
    if (couldMegaLoop) {
        return BackspinBy(rx.ChopReactWithMegaLoop, "ChopReactWithMegaLoop", meta);
    }
    return inSequence.Chop ? Choose(ShotMode::Backspin, "ChopSequence", meta) : BackspinBy(rx.ChopReact, "ChopReact", meta);
}

ShotMode BotReturnShotStrategy::ReactToHeavyTopspin(Meta& meta) const {
    const BotsReturningReactions& rx = attributes.Reactions;
    // As with the mega loop, this ability comes before the sequence and leads to a new draw.
    if (capabilities.CanMegaChop.Current) {
        return AttackBy(rx.LoopReactWithMegaChop, "LoopReactWithMegaChop", meta);
    }
    return inSequence.Loop ? Choose(ShotMode::Attack, "LoopSequence", meta) : AttackBy(rx.LoopReact, "LoopReact", meta);
}

ShotMode BotReturnShotStrategy::ReactToLightBackspin(Meta& meta) const {
    const BotsReturningReactions& rx = attributes.Reactions;
    // The bot's own flip outranks worry about the opponent's, which is asked about only when the
    // bot has none.
    if (capabilities.CanFlip.Current) {
        return AttackBy(rx.PushReactWithFlip, "PushReactWithFlip", meta);
    }
    return OpponentCanFlip() ? AttackBy(rx.PushReactFlipAware, "PushReactFlipAware", meta)
                             : AttackBy(rx.PushReact, "PushReact", meta);
}

ShotMode BotReturnShotStrategy::ReactToLightTopspin(Meta& meta) const {
    const BotsReturningReactions& rx = attributes.Reactions;
    if (capabilities.CanChop.Current) {
        return AttackBy(rx.DriveReactWithChop, "DriveReactWithChop", meta);
    }
    return OpponentCanFlip() ? AttackBy(rx.DriveReactFlipAware, "DriveReactFlipAware", meta)
                             : AttackBy(rx.DriveReact, "DriveReact", meta);
}

int BotReturnShotStrategy::GetHitStepNumber(const Shot& incoming, const ReturnShotGuidance& guidance, Meta& meta) const {
    // Throws if the shot has no timing windows, so they must be computed before the bot is told of
    // the shot.
    const ShotTimingWindows& windows = incoming.TimingWindows.value();

    if (incoming.Type.IsSmash()) {
        meta.SmashFlailTriggered = GetRatedProbability(attributes.SmashFlail);
        if (meta.SmashFlailTriggered) {
            // A flail takes any step of the volley window, without thinking or reaction time.
            return QdRandom::Range(windows.Volley.Start.StepNumber, windows.Volley.End.StepNumber + 1);
        }
        return windows.Strike.Start.StepNumber + GetDelay(incoming, guidance, meta);
    }

    meta.TimingImpatienceTriggered = GetRatedProbability(attributes.TimingImpatience);
    if (meta.TimingImpatienceTriggered) {
        const int bounce = windows.Legal.Start.StepNumber;
        // The max keeps the range valid when the apex comes before the bounce. With the bounce at
        // 30 and the apex at 45 the hit falls somewhere from 30 to 45; with the apex at 20 it
        // falls at 30.
        return QdRandom::Range(bounce, std::max(incoming.SimSummary.Apex.StepNumber, bounce) + 1);
    }
    // Without a perfect window, the delay is counted from the start of the in-play window.
    return windows.Perfect.value_or(windows.InPlay).Start.StepNumber + GetDelay(incoming, guidance, meta);
}

int BotReturnShotStrategy::GetDelay(const Shot& incoming, const ReturnShotGuidance& guidance, Meta& meta) const {
    const int thinkingTime = QdRandom::Range(Rated(attributes.ThinkingTimeMin), Rated(attributes.ThinkingTimeMax));
    // Thinking runs while the ball is still on its way, so only the excess costs steps. A thinking
    // time of 25 costs 7 if the legal window starts at step 18, and nothing if it starts at 30.
    meta.ThinkingCost = std::max(thinkingTime - incoming.TimingWindows->Legal.Start.StepNumber, 0);
    meta.ReactionTime = QdRandom::Range(Rated(attributes.ReactionTimeMin), Rated(attributes.ReactionTimeMax));
    if (guidance.Mode == ShotMode::Backspin && !incoming.Type.IsSmash()) {
        meta.ModeChangedCost = Rated(attributes.ModeChangeCost);
    }
    return meta.ThinkingCost + meta.ReactionTime + meta.ModeChangedCost.value_or(0);
}

void BotReturnShotStrategy::LogDiagnostics(IQdLogger& logger, const ShotTimingWindows& timingWindows, int hitStepNumber) {
    using enum ShotTimingWindowKind;

    Args ranges;
    for (const ShotTimingWindowKind kind : {Strike, InPlay, Volley, VeryEarly, Early, Perfect, Late, VeryLate}) {
        if (const auto window = timingWindows.TryGet(kind)) {
            const std::string range =
                fmt::format("s:{:3}  e:{:3}  c:{:3}", window->Start.StepNumber, window->End.StepNumber, window->StepCount());
            ranges.push_back(Arg::String(std::string(EnumName(kind)), range));
        }
    }

    // A step outside the windows is logged with an empty window name.
    const auto struckIn = timingWindows.TryGetForStep(hitStepNumber);
    logger.Info(fmt::format("Timing determined  window:{0}  step:{1}", struckIn ? EnumName(struckIn->Kind) : "", hitStepNumber),
                ranges);
}

} // namespace Quandrel::Games::Vtx::Game
