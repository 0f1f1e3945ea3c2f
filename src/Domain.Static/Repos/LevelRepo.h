#pragma once

#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/Level.h"
#include "Domain.Static/Repos/Repo.h"
#include "Domain.Static/Repos/ThresholdIndex.h"

#include <span>
#include <vector>

namespace Quandrel::Games::Vtx {

/// Looks up the player levels.
class LevelRepo : public Repo<Level> {
public:
    explicit LevelRepo(std::span<const Level> rows = LevelData::All());

    const Level& Item(int number) const;
    const Level* TryGet(int number) const;
    /// Of another player's level, which a newer game may know and this one not: then the juniors'.
    LeagueGroup LeagueGroupOf(int number) const;
    const Level& MaxLevel() const { return maxLevel; }
    const Level& MinLevel() const { return minLevel; }
    const Level& GetLevelForTrophyCount(int count) const;
    std::vector<Level> GetLevelsInLeague(int leagueNum) const;

private:
    const Level& maxLevel;
    const Level& minLevel;
    ThresholdIndex<Level> levelsByTrophies;
};

using ILevelRepo = LevelRepo;

} // namespace Quandrel::Games::Vtx
