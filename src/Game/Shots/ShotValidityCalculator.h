#pragma once

#include "Game/Physics/SimulationSummary.h"
#include "Game/Shots/FlightArgs.h"
#include "Game/Shots/InvalidShot.h"

#include <expected>

namespace Quandrel::Games::Vtx::Game {

/// Flies a shot as far as its first contact to see whether it lands on the far half.
class ShotValidityCalculator {
public:
    /// True when it does, otherwise the reason why not.
    static std::expected<void, InvalidShot> IsShotValid(const FlightArgs& args);

    /// Whether `flight`, flown from `args` with any bouncer, shows them valid: no bouncer acts before the first contact, so a
    /// flight whose first contact is the table on the receiver's half is one that `IsShotValid` passes. False also where the
    /// flight does not tell.
    static bool ShowsValid(const FlightArgs& args, const SimulationSummary& flight);
};

} // namespace Quandrel::Games::Vtx::Game
