#pragma once

#include "Quandrel.Core/Math/QdVector.h"

namespace Quandrel::Games::Vtx::Game {

namespace ShotHelpers {

/// Where the straight path from `start` through `end`, seen from above, leaves the rectangle |x| <= maxX, |z| <= maxZ.
/// The point is at the height of `end`.
QdVector3 Vector2DProjection(QdVector3 start, QdVector3 end, float maxX, float maxZ);

} // namespace ShotHelpers

} // namespace Quandrel::Games::Vtx::Game
