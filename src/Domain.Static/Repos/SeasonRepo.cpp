/*
 * Finds a season by number among those the repo owns; a miss throws from Item and gives null from
 * TryGet.
 */
#include "Domain.Static/Repos/SeasonRepo.h"

#include "Domain.Static/Repos/Lookup.h"

namespace Quandrel::Games::Vtx {

const Season& SeasonRepo::Item(int number) const {
    return Lookup::ByNumber(seasons, "Season", number);
}

const Season* SeasonRepo::TryGet(int number) const {
    return Lookup::FindKeyed(seasons, &Season::Number, number);
}

} // namespace Quandrel::Games::Vtx
