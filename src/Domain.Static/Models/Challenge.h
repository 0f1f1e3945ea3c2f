#pragma once

#include "Core/Currency.h"
#include "Core/Ids.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

/// A challenge that can be drawn for one of the five daily slots.
struct Challenge_Daily {
    std::string Id;
    /// Stands for the row in stored profiles, so it never changes.
    char Key = 0;
    int Slot = 0;
    int MaxLeague = 0;
    /// The count to reach, league 1 first.
    std::vector<int> LeagueTargets;
    /// Comes first in its slot for a new player.
    bool IsFtue = false;
    int RewardTokenCount = 0;
    /// The gems that unlock it; none for a challenge that is never locked.
    std::optional<HardCcy> Cost;
    bool RequiresChop = false;
    bool RequiresChopServe = false;
    bool RequiresFlip = false;
    bool RequiresLoop = false;
    bool RequiresMegaChop = false;
    bool RequiresMegaLoop = false;

    bool IsBonus() const { return Cost && Cost->Amount > 0; }
    bool RequiresNothing() const;
    int GetTargetForLeague(int leagueNum) const;

    bool operator==(const Challenge_Daily&) const = default;
};
BOOST_DESCRIBE_STRUCT(Challenge_Daily, (),
                      (Id, Key, Slot, MaxLeague, LeagueTargets, IsFtue, RewardTokenCount, Cost, RequiresChop, RequiresChopServe,
                       RequiresFlip, RequiresLoop, RequiresMegaChop, RequiresMegaLoop))

/// One of the six challenges that last for a whole season.
struct Challenge_Season {
    std::string Id;
    /// The count to reach, league 1 first.
    std::vector<int> LeagueTargets;
    int RewardTokenCount = 0;
    int Slot = 0;
    int SeasonNum = 0;
    std::optional<CharacterId> RequiredCharId;

    int GetTargetForLeague(int leagueNum) const;
};

} // namespace Quandrel::Games::Vtx
