/*
 * Offers ranks by number or trophy count over a borrowed table.
 */
#pragma once

#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/Rank.h"
#include "Domain.Static/Repos/Repo.h"
#include "Domain.Static/Repos/ThresholdIndex.h"

#include <span>

namespace Quandrel::Games::Vtx {

/// Looks up the character ranks.
class RankRepo : public Repo<Rank> {
public:
    explicit RankRepo(std::span<const Rank> rows = RankData::All());

    // Throws std::invalid_argument when no rank has the number.
    const Rank& Item(int number) const;
    const Rank& MaxRank() const { return maxRank; }
    const Rank& MinRank() const { return minRank; }
    const Rank& GetRankForTrophyCount(int count) const;

private:
    const Rank& maxRank;
    const Rank& minRank;
    // Holds its own copy of the thresholds, taken at construction, and answers
    // GetRankForTrophyCount from it.
    ThresholdIndex<Rank> ranksByTrophies;
};

using IRankRepo = RankRepo;

} // namespace Quandrel::Games::Vtx
