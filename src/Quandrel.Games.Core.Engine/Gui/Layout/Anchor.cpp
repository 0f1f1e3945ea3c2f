/*
 * Finds the point preset for a pair of corners, tells in which direction an anchor is stretched,
 * and writes it as text.
 */
#include "Quandrel.Games.Core.Engine/Gui/Layout/Anchor.h"

#include "Quandrel.Games.Core.Engine/Geometry/Conversions.h"
#include "Quandrel.Games.Core.Engine/Gui/Layout/Pivot.h"

#include <fmt/format.h>

namespace Quandrel::Games {

namespace {

// Shared by Parse and the stretch tests, so that corners near enough to count as a point in one do
// so in the other.
constexpr int Precision = 5;

} // namespace

Anchor Anchor::Parse(Engine::Vector2 min, Engine::Vector2 max) {
    for (const Anchor& preset :
         {BottomLeft, BottomCenter, BottomRight, MiddleLeft, MiddleCenter, MiddleRight, TopLeft, TopCenter, TopRight}) {
        if (RoughlyEquals(preset.Min, min, Precision) && RoughlyEquals(preset.Max, max, Precision)) {
            return preset;
        }
    }
    return Custom(min, max);
}

bool Anchor::IsStretched() const {
    return !RoughlyEquals(Min, Max, Precision);
}

bool Anchor::IsStretchedHorizontally() const {
    // From (0, 1) to (1, 1) only x differs, so this holds. From (0, 0) to (1, 1) both differ, and
    // neither this nor the vertical test does.
    return IsStretched() && RoughlyEquals(Min.y, Max.y, Precision);
}

bool Anchor::IsStretchedVertically() const {
    return IsStretched() && RoughlyEquals(Min.x, Max.x, Precision);
}

std::string Anchor::ToString() const {
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    return fmt::format("Anchor {{ Min = {}, Max = {}, Name = {}, IsStretched = {}, IsStretchedHorizontally = {}, "
                       "IsStretchedVertically = {} }}",
                       PointText(Min), PointText(Max), Name, flag(IsStretched()), flag(IsStretchedHorizontally()),
                       flag(IsStretchedVertically()));
}

} // namespace Quandrel::Games
