#pragma once

#include "Engine/Math/Vectors.h"

#include <string>
#include <string_view>

namespace Quandrel::Games {

/// The point of a control about which it is placed, rotated and scaled, as fractions of its rectangle from the lower left.
struct Pivot {
    static constexpr float L = 0, C = 0.5f, R = 1;
    static constexpr float B = 0, M = 0.5f, T = 1;

    Engine::Vector2 Point{C, M};
    std::string_view Name = "Custom"; ///< A literal.

    static const Pivot BottomLeft, BottomCenter, BottomRight;
    static const Pivot MiddleLeft, MiddleCenter, MiddleRight;
    static const Pivot TopLeft, TopCenter, TopRight;

    static constexpr Pivot Custom(Engine::Vector2 point, std::string_view name = "Custom") { return {point, name}; }
    static constexpr Pivot Custom(float x, float y, std::string_view name = "Custom") { return {{x, y}, name}; }

    /// The preset at that point, else a custom pivot.
    static Pivot Parse(Engine::Vector2 point);

    constexpr operator Engine::Vector2() const { return Point; }
    bool operator==(const Pivot&) const = default;
    std::string ToString() const;
};

inline constexpr Pivot Pivot::BottomLeft{{L, B}, "BottomLeft"};
inline constexpr Pivot Pivot::BottomCenter{{C, B}, "BottomCenter"};
inline constexpr Pivot Pivot::BottomRight{{R, B}, "BottomRight"};
inline constexpr Pivot Pivot::MiddleLeft{{L, M}, "MiddleLeft"};
inline constexpr Pivot Pivot::MiddleCenter{{C, M}, "MiddleCenter"};
inline constexpr Pivot Pivot::MiddleRight{{R, M}, "MiddleRight"};
inline constexpr Pivot Pivot::TopLeft{{L, T}, "TopLeft"};
inline constexpr Pivot Pivot::TopCenter{{C, T}, "TopCenter"};
inline constexpr Pivot Pivot::TopRight{{R, T}, "TopRight"};

/// The pivot of a text in the world.
enum class TextPivot {
    BottomLeft,
    BottomCenter,
    BottomRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    TopLeft,
    TopCenter,
    TopRight
};

Engine::Vector2 ToVector2(TextPivot pivot);

/// "(0.50, 1.00)"
std::string PointText(Engine::Vector2 point);

} // namespace Quandrel::Games
