#pragma once

#include "Game/Shots/FlightArgs.h"
#include "Quandrel.Core/Math/QdVector.h"

namespace Quandrel::Games::Vtx::Game {

/// Repairs a flight that would hit the net or go under the table, by aiming deeper or hitting softer.
class ShotValidityAdjuster {
public:
    /// A moved target stays within `maxDimensions` of the table's centre. Throws `InvalidShotException` when nothing helps.
    static FlightArgs Adjust(const FlightArgs& flightArgs, QdVectorXZ maxDimensions);

    /// Whether the flight is aimed wide, long or into the net, as mishits are.
    static bool IsShotIntentionallyInvalid(const FlightArgs& flightArgs);

private:
    static FlightArgs AdjustEndPos(const FlightArgs& projectedArgs, QdVector3 initialEndPos);
    static FlightArgs AdjustSpeed(const FlightArgs& flightArgs);
};

} // namespace Quandrel::Games::Vtx::Game
