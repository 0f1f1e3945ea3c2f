#pragma once

#include "Game/Physics/Simulation.h"
#include "Game/Physics/SimulationSummary.h"

namespace Quandrel::Games::Vtx::Game {

/// Computes a shot's whole flight at the moment it is struck.
class SimulationSummaryCalculator {
public:
    /// Runs until the ball has bounced `maxBounces` times on the table, is dead, or is far behind the receiver's end.
    static SimulationSummary Calculate(const Simulation::StartArgs& args, int maxBounces);
};

} // namespace Quandrel::Games::Vtx::Game
