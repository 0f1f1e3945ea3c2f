#pragma once

#include "Domain.Static/Repos/ChallengeRepo_Season.h"
#include "Domain/Challenges/ActiveChallenge.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <span>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

/// Makes a season's six challenges from the design table, standing in safe ones where the table is faulty.
class ActiveChallengeFactory_Season : public virtual Object {
public:
    explicit ActiveChallengeFactory_Season(Ref<IChallengeRepo_Season> repo) : repo(std::move(repo)) {}

    std::vector<ActiveChallenge> Create(int seasonNum, int leagueNum) const;

    /// One usable challenge per slot, from `source` where it has one.
    static std::vector<ActiveChallenge> Verify(int seasonNum, std::span<const ActiveChallenge> source);
    static ActiveChallenge CreateSafeChallenge(int seasonNum, int slot);

private:
    Ref<IChallengeRepo_Season> repo;
};

using IActiveChallengeFactory_Season = ActiveChallengeFactory_Season;

} // namespace Quandrel::Games::Vtx
