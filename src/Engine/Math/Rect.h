#pragma once

#include "Engine/Math/Vectors.h"

#include <algorithm>

namespace Quandrel::Engine {

/// An axis-aligned rectangle, given by its corner of least x and y and by its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    bool IsEmpty() const { return !(width > 0 && height > 0); }
    bool Contains(Vector2 point) const { return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height; }

    /// What both rectangles cover; empty when they are apart.
    Rect Intersection(const Rect& other) const;
    /// Whether the intersection is not empty, without making it: the draw list asks it of many pairs in every frame.
    bool Overlaps(const Rect& other) const {
        return std::min(x + width, other.x + other.width) > std::max(x, other.x) &&
               std::min(y + height, other.y + other.height) > std::max(y, other.y);
    }

    /// The rectangle around this one's corners once `matrix` has moved them.
    Rect Transformed(const Matrix4x4& matrix) const;

    constexpr bool operator==(const Rect&) const = default;
    constexpr Rect operator*(float factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
    constexpr Rect operator/(float divisor) const { return {x / divisor, y / divisor, width / divisor, height / divisor}; }
};

} // namespace Quandrel::Engine
