/*
 * Finds ranks by number or trophy count, after picking out the flagged rows at construction.
 */
#include "Domain.Static/Repos/RankRepo.h"

#include "Domain.Static/Repos/Lookup.h"

namespace Quandrel::Games::Vtx {

// Throws std::invalid_argument if no row is flagged as maximum or none as minimum.
RankRepo::RankRepo(std::span<const Rank> rows)
    : Repo(rows),
      maxRank(Lookup::Flagged(rows, &Rank::IsMaxRank)),
      minRank(Lookup::Flagged(rows, &Rank::IsMinRank)),
      ranksByTrophies(rows, &Rank::TrophyThreshold) {}

const Rank& RankRepo::Item(int number) const {
    return Lookup::ByNumber(All(), "Rank", number);
}

const Rank& RankRepo::GetRankForTrophyCount(int count) const {
    return ranksByTrophies.RowFor(count);
}

} // namespace Quandrel::Games::Vtx
