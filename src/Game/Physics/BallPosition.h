#pragma once

#include "Game/Consts.h"
#include "Quandrel.Core/Math/QdVector.h"

#include <cmath>

namespace Quandrel::Games::Vtx::Game {

/// The ball's centre and radius, with the faces that contacts are measured from.
class BallPosition {
public:
    BallPosition() = default;
    constexpr explicit BallPosition(QdVector3 center, float radius = Consts::BallRadius) : radius(radius), center(center) {}

    constexpr const QdVector3& Center() const { return center; }
    constexpr float Left() const { return center.x - radius; }
    constexpr float Right() const { return center.x + radius; }
    constexpr float Bottom() const { return center.y - radius; }
    constexpr float Top() const { return center.y + radius; }

    /// The leading face of a ball that travels along z in direction `dir` (-1, 0 or +1).
    constexpr float Front(float dir) const { return center.z + radius * dir; }

    /// Horizontal distance from the vertical axis through the table's centre.
    float DistanceFromOrigin() const { return center.HorizontalMagnitude(); }

    [[nodiscard]] constexpr BallPosition SetBottom(float value) const { return At({center.x, value + radius, center.z}); }
    [[nodiscard]] constexpr BallPosition SetTop(float value) const { return At({center.x, value - radius, center.z}); }
    [[nodiscard]] constexpr BallPosition SetFront(float value, float dir) const {
        return At({center.x, center.y, value - radius * dir});
    }

    constexpr BallPosition operator+(QdVector3 offset) const { return At(center + offset); }

private:
    constexpr BallPosition At(QdVector3 newCenter) const { return BallPosition(newCenter, radius); }

    float radius = Consts::BallRadius;
    QdVector3 center;
};

} // namespace Quandrel::Games::Vtx::Game
