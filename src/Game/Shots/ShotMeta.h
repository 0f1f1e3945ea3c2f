#pragma once

#include "Game/Character.h"
#include "Game/Health.h"
#include "Game/Shots/Timings/ReturnShotTiming.h"
#include "Quandrel.Core/Math/QdVector.h"

#include <boost/describe/class.hpp>

namespace Quandrel::Games::Vtx::Game {

/// How a shot's quality came about, kept with the shot for logs and statistics.
struct ShotMeta {
    float Execution = 1; ///< What the timing left of the shot, from 0 to 1.
    float HealthMult = 1;
    Game::Health Health;
    CharStat Stat;

    // Filled only for shot types with a quality threshold.
    float Quality_Global = 0;
    float Quality_Local = 0;

    bool operator==(const ShotMeta&) const = default;
};
BOOST_DESCRIBE_STRUCT(ShotMeta, (), (Execution, HealthMult, Health, Stat, Quality_Global, Quality_Local))

using IShotMeta = ShotMeta;

struct ServeShotMeta : ShotMeta {
    QdVector3 Bounce2Pos; ///< The serve's target on the receiver's half.

    bool operator==(const ServeShotMeta&) const = default;
};
BOOST_DESCRIBE_STRUCT(ServeShotMeta, (ShotMeta), (Bounce2Pos))

struct ReturnShotMeta : ShotMeta {
    ReturnShotTiming TimingSrc; ///< As hit.
    ReturnShotTiming TimingAdj; ///< After critical health has taken its toll.
    QdVector3 TargetPos;

    // No rule adjusts for a counter-attack, so logs show these at rest.
    bool IsCounterAttack = false;
    float Quality_CounterAttackAdjustment = 0;
    float Quality_Original = 0;

    bool operator==(const ReturnShotMeta&) const = default;
};
BOOST_DESCRIBE_STRUCT(ReturnShotMeta, (ShotMeta),
                      (TimingSrc, TimingAdj, TargetPos, IsCounterAttack, Quality_CounterAttackAdjustment, Quality_Original))

} // namespace Quandrel::Games::Vtx::Game
