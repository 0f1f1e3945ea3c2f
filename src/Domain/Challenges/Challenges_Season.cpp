/*
 * Fills the season's challenges from a factory, at the start of a season or when the stored list
 * is empty.
 */
#include "Domain/Challenges/Challenges_Season.h"

#include "Quandrel.Core/Logging/QdLog.h"

#include <utility>

namespace Quandrel::Games::Vtx {

Challenges_Season::Challenges_Season(Ref<IActiveChallengeFactory_Season> factory, Frozen<std::vector<ActiveChallenge>> actives)
    : ChallengeSet(std::move(actives)), factory(std::move(factory)) {
    // The parameter has been moved into the base, so the check has to go through Actives().
    if (Actives().empty()) {
        QdLog::Error("Unable to Challenges_Season.Actives. No ActiveChallenge found. Creating defaults.");
        StartNewSeason(1, 1);
    }
}

void Challenges_Season::StartNewSeason(int seasonNum, int leagueNum) {
    Dirty();
    actives = factory->Create(seasonNum, leagueNum);
}

} // namespace Quandrel::Games::Vtx
