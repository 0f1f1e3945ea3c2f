#pragma once

#include "Game/Character.h"
#include "Game/Shots/Returns/ReturnShotSpec.h"
#include "Game/Shots/Timings/ReturnShotTiming.h"

#include <vector>

namespace Quandrel::Games::Vtx::Game {

/// The rules of which return answers which ball.
class ReturnShotSelector {
public:
    /// One candidate, or two between which chance decides.
    static std::vector<ReturnShotSpec> Select(ShotMode requestedMode, const IReturnShotAbility& ability,
                                              const ReturnShotTiming& timing, BallLength incBallLength, ShotType incShotType,
                                              bool incIsSmashableAtApex);
};

} // namespace Quandrel::Games::Vtx::Game
