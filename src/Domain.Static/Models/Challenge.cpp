/*
 * Picks a challenge's target for a league, with one shared helper serving daily and season
 * challenges alike.
 */
#include "Domain.Static/Models/Challenge.h"

#include "Domain.Static/Consts.h"
#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {

namespace {

// An out-of-range league is logged and clamped, so 0 reads as league 1. The list may be shorter
// than the number of leagues: with targets {5, 10}, league 3 gets the last one, 10. An empty list
// gives 0.
int TargetForLeague(const std::vector<int>& targets, int leagueNum) {
    const int league = std::clamp(leagueNum, 1, Consts::NumLeagues);
    if (league != leagueNum) {
        QdLog::Warning("Unexpected League number.", {Arg::Int("leagueNum", leagueNum)});
    }
    if (targets.empty()) {
        return 0;
    }
    return league <= std::ssize(targets) ? targets[league - 1] : targets.back();
}

} // namespace

bool Challenge_Daily::RequiresNothing() const {
    return !(RequiresChop || RequiresChopServe || RequiresFlip || RequiresLoop || RequiresMegaChop || RequiresMegaLoop);
}

int Challenge_Daily::GetTargetForLeague(int leagueNum) const {
    return TargetForLeague(LeagueTargets, leagueNum);
}

int Challenge_Season::GetTargetForLeague(int leagueNum) const {
    return TargetForLeague(LeagueTargets, leagueNum);
}

} // namespace Quandrel::Games::Vtx
