/*
 * Carries the results of one match as a plain aggregate held by value, its flag and points
 * starting at false and zero.
 */
#pragma once

#include "Game/Controllers/MatchStats.h"
#include "Game/Controllers/Progress/InMatchChallenge.h"

#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Game {

/// Everything that leaves a finished match.
struct MatchSummary {
    std::string MatchId;
    MatchStats Stats;
    std::vector<InMatchChallenge> Challenges;
    bool HasEnteredBoostMode = false;
    int NumSkinEventPoints = 0;
};

} // namespace Quandrel::Games::Vtx::Game
