#include "Domain.Static/Repos/LevelRepo.h"

#include "Domain.Static/Repos/Lookup.h"

#include <cstddef>

namespace Quandrel::Games::Vtx {

LevelRepo::LevelRepo(std::span<const Level> rows)
    : Repo(rows), maxLevel(Lookup::Flagged(rows, &Level::IsMaxLevel)), minLevel(Lookup::Flagged(rows, &Level::IsMinLevel)) {}

const Level& LevelRepo::Item(int number) const {
    return Lookup::ByNumber(All(), "Level", number);
}

const Level* LevelRepo::TryGet(int number) const {
    // The levels are numbered on from the first, so a level is nearly always found where its number puts it; a list
    // of every player's levels asks for one a row.
    const auto rows = All();
    if (!rows.empty()) {
        const auto index = static_cast<std::size_t>(number) - static_cast<std::size_t>(rows.front().Number);
        if (index < rows.size() && rows[index].Number == number) {
            return &rows[index];
        }
    }
    return Lookup::Find(rows, &Level::Number, number);
}

LeagueGroup LevelRepo::LeagueGroupOf(int number) const {
    const Level* level = TryGet(number);
    return level != nullptr ? level->LeagueGroup : LeagueGroup::Juniors;
}

const Level& LevelRepo::GetLevelForTrophyCount(int count) const {
    return Lookup::ByThreshold(All(), &Level::TrophyThreshold, count);
}

std::vector<Level> LevelRepo::GetLevelsInLeague(int leagueNum) const {
    return Lookup::Select(All(), [=](const Level& level) { return level.LeagueNum == leagueNum; });
}

} // namespace Quandrel::Games::Vtx
