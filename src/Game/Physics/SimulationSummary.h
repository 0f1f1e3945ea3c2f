#pragma once

#include "Game/Physics/SimulationStep.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Quandrel::Games::Vtx::Game {

/// A whole flight, computed in advance. A step that is not set means that the event did not happen.
struct SimulationSummary {
    SimulationStep Apex; ///< The highest point after the bounce on the receiver's half.
    SimulationStep CrossedNet;
    SimulationStep HitNet;
    SimulationStep MissedTable;
    SimulationStep OutOfBounds;
    QdVector3 StartPos;
    QdVector3 StartVel;
    std::vector<SimulationStep> Steps; ///< Indexed by step number.
    std::vector<SimulationStep> TableBounces;
    SimulationStep UnderTable;

    bool operator==(const SimulationSummary&) const = default;
};
BOOST_DESCRIBE_STRUCT(SimulationSummary, (),
                      (Apex, CrossedNet, HitNet, MissedTable, OutOfBounds, StartPos, StartVel, Steps, TableBounces, UnderTable))

} // namespace Quandrel::Games::Vtx::Game
