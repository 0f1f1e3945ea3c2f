/*
 * Finds achievements by scanning the table in order, so the first match wins; a miss gives null,
 * or std::invalid_argument through Item.
 */
#include "Domain.Static/Repos/AchievementRepo.h"

#include "Domain.Static/Repos/Lookup.h"

#include <fmt/format.h>

namespace Quandrel::Games::Vtx {

const Achievement& AchievementRepo::Item(std::string_view id) const {
    return Lookup::Require(TryGet(id), "No Achievement exists with Id {}.", id);
}

// Season 3 asks for the id "start_season_3"; the result refers to the table's row, not to the
// temporary string.
const Achievement& AchievementRepo::GetForSeason(int seasonNum) const {
    return Item(fmt::format("start_season_{}", seasonNum));
}

const Achievement* AchievementRepo::TryGet(std::string_view id) const {
    return Lookup::Find(All(), &Achievement::Id, id);
}

const Achievement* AchievementRepo::TryGetByKey(std::string_view key) const {
    return Lookup::Find(All(), &Achievement::Key, key);
}

} // namespace Quandrel::Games::Vtx
