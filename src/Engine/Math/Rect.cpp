/*
 * Cuts rectangles with one another and finds the box around a moved one.
 */
#include "Engine/Math/Rect.h"

#include <glm/common.hpp>

namespace Quandrel::Engine {

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min = glm::max(Min(), other.Min());
    const Vector2 max = glm::min(Max(), other.Max());
    // Ranges 0 to 2 and 5 to 6 give min 5 and max 2; raising max to 5 makes the width 0, not
    // negative.
    return Between(min, glm::max(min, max));
}

Rect Rect::Transformed(const Matrix4x4& matrix) const {
    const Vector2 right(matrix[0]);
    const Vector2 up(matrix[1]);
    const Vector2 center = Vector2(matrix[3]) + right * Center().x + up * Center().y;
    // Absolute values let both sides add to the reach, whichever way a rotation or mirroring turns
    // them.
    const Vector2 extents = (glm::abs(right * width) + glm::abs(up * height)) / 2.0f;
    return Between(center - extents, center + extents);
}

} // namespace Quandrel::Engine
