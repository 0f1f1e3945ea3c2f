/*
 * Lets a random number of tosses pass, then plans the serve. ServeWhenReady draws how many tosses
 * to wait and must precede the tosses of each serve. BallTossed then draws a timing window by
 * weight, a step within it, and a shot mode. The weights are fixed from the bot's rating at
 * construction, except that a very late serve removes its own entry once drawn.
 */
#include "Game/Controllers/Bot/BotServeShotStrategy.h"

#include "Game/Consts.h"
#include "Quandrel.Core/Random/QdRandom.h"

#include <limits>
#include <utility>

namespace Quandrel::Games::Vtx::Game {

namespace {

using Kind = ServeTossTimingWindowKind;

constexpr float HurryFromTimerProgress = 0.7f;
constexpr float TopspinThatAlwaysBoosts = 0.9f;

} // namespace

BotServeShotStrategy::BotServeShotStrategy(Ref<IQdLogger> logger, float botRating, IServeShotAbility ability,
                                           const ServeTimings& serveTimings, const BotsServingConfig& config)
    : BotShotStrategy(botRating),
      logger(std::move(logger)),
      ability(std::move(ability)),
      attributes(config.Attributes),
      timingWindowCalculator(serveTimings, {Consts::BallServePos.y, Consts::BallServeTossMax.y}),
      weightedTimings{{Rated(config.Timings.VeryEarly), Kind::VeryEarly},
                      {Rated(config.Timings.Early), Kind::Early},
                      {Rated(config.Timings.Perfect), Kind::Perfect},
                      {Rated(config.Timings.VeryLate), Kind::VeryLate}} {}

void BotServeShotStrategy::ServeWhenReady(bool isBoostAvailable) {
    delayCount = 0;
    delayTarget = QdRandom::Range(1, Rated(attributes.Delay) + 1);
    boostAvailable = isBoostAvailable;
    timerProgress = 0;
}

std::optional<BotServePlan> BotServeShotStrategy::BallTossed(const ServeTossSimulation& simulation) {
    // With a target of 3, two tosses pass and the third is served. Once the timer is beyond the
    // threshold, the wait is skipped and the current toss is used.
    if (timerProgress <= HurryFromTimerProgress && ++delayCount < delayTarget) {
        return std::nullopt;
    }

    BotServePlan plan;
    try {
        plan.HitStepNumber = GetHitStepNumber(simulation, plan.Meta);
    } catch (const std::exception&) {
        logger->Error("Error getting Bot hit step number.", std::current_exception());
        // A step that the toss will not reach, so the plan exists but the ball is not struck.
        plan.HitStepNumber = std::numeric_limits<int>::max();
    }
    plan.ShotMode = GetShotMode(plan.Meta);
    plan.Meta.ShotMode = plan.ShotMode;
    return plan;
}

int BotServeShotStrategy::GetHitStepNumber(const ServeTossSimulation& simulation, BotServeShotStrategyMeta& meta) {
    const Kind kind = weightedTimings.GetRandom();
    // Read before the removal below, after which the entry is gone.
    meta.TimingWindowProbability = weightedTimings.GetEntry(kind).Weight;
    if (kind == Kind::VeryLate) {
        weightedTimings.Remove(kind); // one serve into the net is enough for a match
    }

    if (const auto window = timingWindowCalculator.Calculate(simulation).TryGet(kind)) {
        meta.TimingWindow = kind;
        return QdRandom::Range(window->Start.StepNumber, window->End.StepNumber + 1);
    }
    logger->Warning("Unable to find a ServeTossTimingWindow.");
    // Starts after the apex because BotBrain lets a serve be hit only while the ball falls.
    return QdRandom::Range(simulation.Apex.StepNumber + 1, static_cast<int>(simulation.Steps.size()));
}

ShotMode BotServeShotStrategy::GetShotMode(BotServeShotStrategyMeta& meta) {
    if (inBoostMode || (boostAvailable && WantsToBoost())) {
        // Uses up the boost until the next ServeWhenReady reports one.
        boostAvailable = false;
        meta.ShotModeAttributeName = "Boost";
        return ShotMode::Boost;
    }
    if (ability.CanChopServe.Current) {
        return AttackBy(attributes.AttackPrefWithChopServe, "AttackPrefWithChopServe", meta);
    }
    if (OpponentCanFlip()) {
        return AttackBy(attributes.AttackPrefFlipAware, "AttackPrefFlipAware", meta);
    }
    return AttackBy(attributes.AttackPref, "AttackPref", meta);
}

bool BotServeShotStrategy::WantsToBoost() const {
    // Chance decides only when the bot has neither a chop serve nor enough topspin.
    return ability.CanChopServe.Current || ability.Topspin.Current >= TopspinThatAlwaysBoosts ||
           WontAvoidBoost(attributes.Reactions.BoostAvoidOnServe);
}

} // namespace Quandrel::Games::Vtx::Game
