#pragma once

#include "Quandrel.Core/Math/QdVector.h"

namespace Quandrel::Games::Vtx::Game {

/// Tells whether a ball is high enough to be hit over the net in a straight line.
class SmashAvailabilityTester {
public:
    /// Aims at the middle of the far end line.
    static bool IsAvailable(QdVector3 start);
    static bool IsAvailable(QdVector3 start, QdVector3 end);
};

} // namespace Quandrel::Games::Vtx::Game
