/*
 * Finds levels by number, trophy count or league, with the minimum and maximum rows and the
 * threshold index prepared at construction.
 */
#include "Domain.Static/Repos/LevelRepo.h"

#include "Domain.Static/Repos/Lookup.h"

namespace Quandrel::Games::Vtx {

// Flagged throws std::invalid_argument when no row has the flag, so an empty table is refused and
// RowFor has a first row to fall back on.
LevelRepo::LevelRepo(std::span<const Level> rows)
    : Repo(rows),
      maxLevel(Lookup::Flagged(rows, &Level::IsMaxLevel)),
      minLevel(Lookup::Flagged(rows, &Level::IsMinLevel)),
      levelsByTrophies(rows, &Level::TrophyThreshold) {}

const Level& LevelRepo::Item(int number) const {
    return Lookup::ByNumber(All(), "Level", number);
}

const Level* LevelRepo::TryGet(int number) const {
    return Lookup::FindKeyed(All(), &Level::Number, number);
}

LeagueGroup LevelRepo::LeagueGroupOf(int number) const {
    const Level* level = TryGet(number);
    return level != nullptr ? level->LeagueGroup : LeagueGroup::Juniors;
}

// With thresholds 0, 10 and 20, a count of 15 gives the row at 10.
const Level& LevelRepo::GetLevelForTrophyCount(int count) const {
    return levelsByTrophies.RowFor(count);
}

std::vector<Level> LevelRepo::GetLevelsInLeague(int leagueNum) const {
    return Lookup::Select(All(), [=](const Level& level) { return level.LeagueNum == leagueNum; });
}

} // namespace Quandrel::Games::Vtx
