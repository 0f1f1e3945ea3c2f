#pragma once

#include "Game/Physics/SimulationSummary.h"
#include "Game/Shots/ShotType.h"

namespace Quandrel::Games::Vtx::Game {

/// Tells whether a shot's ball is short (it would bounce twice on the receiver's half) or long.
class BallLengthCalculator {
public:
    static BallLength Get(ShotType type, const SimulationSummary& simSummary);

private:
    static bool IsLong(ShotType type, std::size_t tableBounces);
};

} // namespace Quandrel::Games::Vtx::Game
