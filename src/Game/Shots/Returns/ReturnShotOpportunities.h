#pragma once

#include "Game/Character.h"
#include "Game/Shots/Shot.h"

namespace Quandrel::Games::Vtx::Game {

/// The special returns that an incoming ball left open.
struct ReturnShotOpportunities {
    bool MegaShotAvailable = false;
    bool ProReturnAvailable = false;
    bool SmashAvailable = false;
};

/// Works out what a return could have been with perfect timing.
class ReturnShotOpportunitiesCalculator {
public:
    static ReturnShotOpportunities Calculate(const ReturnShot& shot, const IReturnShotAbility& ability);
};

} // namespace Quandrel::Games::Vtx::Game
