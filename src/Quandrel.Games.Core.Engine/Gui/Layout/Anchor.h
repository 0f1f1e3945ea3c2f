/*
 * Describes the place in its parent that a control is fixed to by two corners, with named presets
 * for the usual points, edges and the whole. Equal corners make a point and differing ones a
 * stretch; the queries go by the corners, not by the name. The presets are declared inside the
 * type and defined after it, since a constant of the type needs it to be complete.
 */
#pragma once

#include "Engine/Math/Vectors.h"

#include <string>
#include <string_view>

namespace Quandrel::Games {

/// The point or rectangle of its parent that a control is fixed to, as fractions of the parent from the lower left.
struct Anchor {
    // The corner names put the vertical letter first, while the vectors put x first: BR is (1, 0)
    // and TL is (0, 1).
    static constexpr float L = 0, C = 0.5f, R = 1;
    static constexpr float B = 0, M = 0.5f, T = 1;
    static constexpr Engine::Vector2 BL{L, B}, BC{C, B}, BR{R, B};
    static constexpr Engine::Vector2 ML{L, M}, MC{C, M}, MR{R, M};
    static constexpr Engine::Vector2 TL{L, T}, TC{C, T}, TR{R, T};

    Engine::Vector2 Min = MC;
    Engine::Vector2 Max = MC;
    // Only viewed, not owned, so the text has to outlive the anchor and its copies.
    std::string_view Name = "Custom"; ///< A literal.

    static const Anchor BottomLeft, BottomCenter, BottomRight;
    static const Anchor MiddleLeft, MiddleCenter, MiddleRight;
    static const Anchor TopLeft, TopCenter, TopRight;
    static const Anchor StretchHorizontally_Bottom, StretchHorizontally_Middle, StretchHorizontally_Top;
    static const Anchor StretchVertically_Left, StretchVertically_Center, StretchVertically_Right;
    static const Anchor StretchBoth;

    static constexpr Anchor Custom(Engine::Vector2 min, Engine::Vector2 max, std::string_view name = "Custom") {
        return {min, max, name};
    }

    /// The point preset with these corners, else a custom anchor; never one of the stretched presets.
    static Anchor Parse(Engine::Vector2 min, Engine::Vector2 max);

    bool IsStretched() const;

    /// Stretched in that direction only.
    bool IsStretchedHorizontally() const;
    bool IsStretchedVertically() const;

    // Compares exactly, and the name counts too: a custom anchor with a preset's corners differs
    // from the preset unless it bears the same name.
    bool operator==(const Anchor&) const = default;
    std::string ToString() const;
};

inline constexpr Anchor Anchor::BottomLeft{BL, BL, "BottomLeft"};
inline constexpr Anchor Anchor::BottomCenter{BC, BC, "BottomCenter"};
inline constexpr Anchor Anchor::BottomRight{BR, BR, "BottomRight"};
inline constexpr Anchor Anchor::MiddleLeft{ML, ML, "MiddleLeft"};
inline constexpr Anchor Anchor::MiddleCenter{MC, MC, "MiddleCenter"};
inline constexpr Anchor Anchor::MiddleRight{MR, MR, "MiddleRight"};
inline constexpr Anchor Anchor::TopLeft{TL, TL, "TopLeft"};
inline constexpr Anchor Anchor::TopCenter{TC, TC, "TopCenter"};
inline constexpr Anchor Anchor::TopRight{TR, TR, "TopRight"};
// Corners that differ in x alone: the anchor spans the parent's width at one height.
inline constexpr Anchor Anchor::StretchHorizontally_Bottom{BL, BR, "StretchHorizontally_Bottom"};
inline constexpr Anchor Anchor::StretchHorizontally_Middle{ML, MR, "StretchHorizontally_Middle"};
inline constexpr Anchor Anchor::StretchHorizontally_Top{TL, TR, "StretchHorizontally_Top"};
// Corners that differ in y alone, for the parent's full height.
inline constexpr Anchor Anchor::StretchVertically_Left{BL, TL, "StretchVertically_Left"};
inline constexpr Anchor Anchor::StretchVertically_Center{BC, TC, "StretchVertically_Center"};
inline constexpr Anchor Anchor::StretchVertically_Right{BR, TR, "StretchVertically_Right"};
inline constexpr Anchor Anchor::StretchBoth{BL, TR, "StretchBoth"};

} // namespace Quandrel::Games
