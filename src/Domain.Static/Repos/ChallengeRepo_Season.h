#pragma once

#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/Challenge.h"
#include "Domain.Static/Repos/Repo.h"

#include <span>
#include <vector>

namespace Quandrel::Games::Vtx {

class SeasonRepo;

/// Looks up the season challenges. A table that leaves a season's slot empty is refused with AssertionFailedException.
class ChallengeRepo_Season : public Repo<Challenge_Season> {
public:
    explicit ChallengeRepo_Season(const SeasonRepo& seasonRepo,
                                  std::span<const Challenge_Season> rows = ChallengeData_Season::All());

    std::vector<Challenge_Season> GetForSeason(int seasonNum) const;
};

using IChallengeRepo_Season = ChallengeRepo_Season;

} // namespace Quandrel::Games::Vtx
