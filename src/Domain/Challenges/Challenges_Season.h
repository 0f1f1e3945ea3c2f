#pragma once

#include "Domain/Challenges/ActiveChallenge.h"
#include "Domain/Challenges/ActiveChallengeFactory_Season.h"
#include "Domain/Challenges/ChallengeSet.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <vector>

namespace Quandrel::Games::Vtx {

/// The six challenges that last a whole season.
class Challenges_Season : public ChallengeSet {
public:
    /// Without `actives` it falls back to those of the first season.
    Challenges_Season(Ref<IActiveChallengeFactory_Season> factory, Frozen<std::vector<ActiveChallenge>> actives);

    void StartNewSeason(int seasonNum, int leagueNum);

private:
    Ref<IActiveChallengeFactory_Season> factory;
};

using IReadonlyChallenges_Season = Challenges_Season;

} // namespace Quandrel::Games::Vtx
