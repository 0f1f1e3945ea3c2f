#pragma once

#include "Application/UseCases/Summaries/BotType.h"
#include "Quandrel.Core/Math/Intervals.h"

#include <boost/describe/class.hpp>

namespace Quandrel::Games::Vtx::Game {

// Every interval runs from the weakest bot (rating 0) to the strongest (rating 1), so its Min may be the larger end.

/// The chances with which a bot answers each kind of ball in the fitting mode.
struct BotsReturningReactions {
    // Of holding a full boost back.
    FClosedInterval BoostAvoidOnChopLong;
    FClosedInterval BoostAvoidOnChopShort;
    FClosedInterval BoostAvoidOnPush;

    // Of answering with backspin.
    FClosedInterval ChopReact;
    FClosedInterval ChopReactSecondServe;
    FClosedInterval ChopReactWithMegaLoop;
    FClosedInterval ChopServeReact;
    FClosedInterval ChopServeReactWithMegaLoop;

    // Of attacking. "FlipAware" applies when the opponent can flip, "With..." when the bot has that shot.
    FClosedInterval DriveReact;
    FClosedInterval DriveReactFlipAware;
    FClosedInterval DriveReactWithChop;
    FClosedInterval LoopReact;
    FClosedInterval LoopReactWithMegaChop;
    FClosedInterval PushReact;
    FClosedInterval PushReactFlipAware;
    FClosedInterval PushReactWithFlip;
    FClosedInterval SmashableReact;
    FClosedInterval SmashableReactThirdBall;
    FClosedInterval SmashReact;

    bool operator==(const BotsReturningReactions&) const = default;
};
BOOST_DESCRIBE_STRUCT(BotsReturningReactions, (),
                      (BoostAvoidOnChopLong, BoostAvoidOnChopShort, BoostAvoidOnPush, ChopReact, ChopReactSecondServe,
                       ChopReactWithMegaLoop, ChopServeReact, ChopServeReactWithMegaLoop, DriveReact, DriveReactFlipAware,
                       DriveReactWithChop, LoopReact, LoopReactWithMegaChop, PushReact, PushReactFlipAware, PushReactWithFlip,
                       SmashableReact, SmashableReactThirdBall, SmashReact))

/// How a bot returns. Times are in simulation steps.
struct BotsReturningAttributes {
    IClosedInterval BoostDelay;           ///< The most balls that it lets pass with a full boost.
    IClosedInterval BoostDelayExhaustion; ///< The same once it is exhausted.
    IClosedInterval ModeChangeCost;       ///< Added when the ball calls for backspin.
    IClosedInterval ReactionTimeMax;
    IClosedInterval ReactionTimeMin;
    BotsReturningReactions Reactions;
    FClosedInterval SmashFlail;      ///< Chance of volleying a smash.
    IClosedInterval ThinkingTimeMax; ///< From the opponent's strike; only the part after the bounce delays the hit.
    IClosedInterval ThinkingTimeMin;
    FClosedInterval TimingImpatience; ///< Chance of hitting somewhere between bounce and apex.

    bool operator==(const BotsReturningAttributes&) const = default;
};
BOOST_DESCRIBE_STRUCT(BotsReturningAttributes, (),
                      (BoostDelay, BoostDelayExhaustion, ModeChangeCost, ReactionTimeMax, ReactionTimeMin, Reactions, SmashFlail,
                       ThinkingTimeMax, ThinkingTimeMin, TimingImpatience))

struct BotsReturningConfig {
    BotsReturningAttributes Attributes;

    bool operator==(const BotsReturningConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(BotsReturningConfig, (), (Attributes))

struct BotsServingReactions {
    FClosedInterval BoostAvoidOnServe; ///< Chance of keeping a full boost for the rally.

    bool operator==(const BotsServingReactions&) const = default;
};
BOOST_DESCRIBE_STRUCT(BotsServingReactions, (), (BoostAvoidOnServe))

/// How a bot serves: its chances of an attacking serve, and how many tosses it may take.
struct BotsServingAttributes {
    FClosedInterval AttackPref;
    FClosedInterval AttackPrefFlipAware;
    FClosedInterval AttackPrefWithChopServe;
    IClosedInterval Delay;
    BotsServingReactions Reactions;

    bool operator==(const BotsServingAttributes&) const = default;
};
BOOST_DESCRIBE_STRUCT(BotsServingAttributes, (), (AttackPref, AttackPrefFlipAware, AttackPrefWithChopServe, Delay, Reactions))

/// The weights of the timing bands in which a bot strikes its serve.
struct BotsServingTimings {
    FClosedInterval VeryEarly;
    FClosedInterval Early;
    FClosedInterval Perfect;
    FClosedInterval VeryLate;

    bool operator==(const BotsServingTimings&) const = default;
};
BOOST_DESCRIBE_STRUCT(BotsServingTimings, (), (VeryEarly, Early, Perfect, VeryLate))

struct BotsServingConfig {
    BotsServingAttributes Attributes;
    BotsServingTimings Timings;

    bool operator==(const BotsServingConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(BotsServingConfig, (), (Attributes, Timings))

/// The behaviour of one kind of bot.
struct BotsConfig {
    BotsReturningConfig Returning;
    BotsServingConfig Serving;

    static BotsConfig Default(BotType botType);

    bool operator==(const BotsConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(BotsConfig, (), (Returning, Serving))

struct BotLeagueGroupsConfig {
    BotsConfig Ftue = BotsConfig::Default(BotType::Ftue); ///< The opponent of a player who has yet to win a match.
    BotsConfig Juniors = BotsConfig::Default(BotType::Junior);
    BotsConfig Pros = BotsConfig::Default(BotType::Pro);

    bool operator==(const BotLeagueGroupsConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(BotLeagueGroupsConfig, (), (Ftue, Juniors, Pros))

} // namespace Quandrel::Games::Vtx::Game
