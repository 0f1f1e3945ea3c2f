#pragma once

#include "Game/Config/BotsConfig.h"
#include "Game/Config/HealthConfig.h"
#include "Game/Config/ServingConfig.h"
#include "Game/Config/TempConfig.h"
#include "Game/Shots/Returns/MiniBoost.h"
#include "Quandrel.Core/Lifetime/Object.h"

#include <boost/describe/class.hpp>

namespace Quandrel::Games::Vtx::Game {

/// Every tuning value of a match.
struct MatchConfig {
    int BoostModeThreshold = 150;
    int BoostPerfectThreshold = 8; ///< Perfect shots that earn a boost.
    float ChopMiniBoostPctIncrement = 0.1f;
    float DriveMiniBoostPctIncrement = 0.05f;
    IClosedInterval ExhaustionThreshold{25, 110}; ///< Hits before a player tires, by stamina.
    float LoopMiniBoostPctIncrement = 0.05f;
    float SmashMiniBoostPctIncrement = 0.05f;

    BotLeagueGroupsConfig Bots;
    HealthConfig Health;
    ServingConfig Serving;
    TempConfig Temp;

    static MatchConfig Default() { return {}; }

    const BotsConfig& GetBot(BotType botType) const;
    MiniBoostStatsAdjusterConfig MiniBoosts() const;

    bool operator==(const MatchConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(MatchConfig, (),
                      (BoostModeThreshold, BoostPerfectThreshold, ChopMiniBoostPctIncrement, DriveMiniBoostPctIncrement,
                       ExhaustionThreshold, LoopMiniBoostPctIncrement, SmashMiniBoostPctIncrement, Bots, Health, Serving, Temp))

/// Hands each match a configuration of its own.
class MatchConfigProvider : public virtual Object {
public:
    MatchConfig Get() const { return MatchConfig::Default(); }
};

using IMatchConfigProvider = MatchConfigProvider;

} // namespace Quandrel::Games::Vtx::Game
