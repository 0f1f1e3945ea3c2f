#pragma once

#include "Quandrel.Core/Math/QdVector.h"

#include <functional>

namespace Quandrel::Games::Vtx::Game {

/// Where a player's eyes are and which way they face.
struct PlayerTransform {
    QdVector3 Position;
    float RotationD = 0; ///< Degrees about the vertical axis.
};

/// A player as the physics sees one: a number (1 or 2) and a transform that is read afresh each time.
struct PhysicalPlayer {
    int PlayerNum = 0;
    std::function<PlayerTransform()> Transform;
};

using IPhysicalPlayer = PhysicalPlayer;

} // namespace Quandrel::Games::Vtx::Game
