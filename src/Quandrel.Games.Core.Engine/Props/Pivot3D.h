#pragma once

#include "Engine/Math/Vectors.h"

#include <string>
#include <string_view>

namespace Quandrel::Games {

/// Where a quad of the world stands on its origin: its lower left corner, as fractions of its size from that origin.
struct Pivot3D {
    static constexpr float L = 0, C = -0.5f, R = -1;
    static constexpr float B = 0, M = -0.5f, T = -1;

    Engine::Vector2 Point{C, M};
    std::string_view Name = "Custom"; ///< A literal.

    static const Pivot3D BottomLeft, BottomCenter, BottomRight;
    static const Pivot3D MiddleLeft, MiddleCenter, MiddleRight;
    static const Pivot3D TopLeft, TopCenter, TopRight;

    static constexpr Pivot3D Custom(Engine::Vector2 point, std::string_view name = "Custom") { return {point, name}; }

    /// The preset at that point, else a custom pivot.
    static Pivot3D Parse(Engine::Vector2 point);

    constexpr operator Engine::Vector2() const { return Point; }
    bool operator==(const Pivot3D&) const = default;

    std::string ToString() const;
};

inline constexpr Pivot3D Pivot3D::BottomLeft{{L, B}, "BottomLeft"};
inline constexpr Pivot3D Pivot3D::BottomCenter{{C, B}, "BottomCenter"};
inline constexpr Pivot3D Pivot3D::BottomRight{{R, B}, "BottomRight"};
inline constexpr Pivot3D Pivot3D::MiddleLeft{{L, M}, "MiddleLeft"};
inline constexpr Pivot3D Pivot3D::MiddleCenter{{C, M}, "MiddleCenter"};
inline constexpr Pivot3D Pivot3D::MiddleRight{{R, M}, "MiddleRight"};
inline constexpr Pivot3D Pivot3D::TopLeft{{L, T}, "TopLeft"};
inline constexpr Pivot3D Pivot3D::TopCenter{{C, T}, "TopCenter"};
inline constexpr Pivot3D Pivot3D::TopRight{{R, T}, "TopRight"};

} // namespace Quandrel::Games
