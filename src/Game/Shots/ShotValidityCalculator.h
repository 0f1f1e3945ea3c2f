#pragma once

#include "Game/Shots/FlightArgs.h"
#include "Game/Shots/InvalidShot.h"

#include <expected>

namespace Quandrel::Games::Vtx::Game {

/// Flies a shot as far as its first contact to see whether it lands on the far half.
class ShotValidityCalculator {
public:
    /// True when it does, otherwise the reason why not.
    static std::expected<void, InvalidShot> IsShotValid(const FlightArgs& args);
};

} // namespace Quandrel::Games::Vtx::Game
