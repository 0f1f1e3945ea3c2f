/*
 * Finds preset pivots in one table, by nearness to a point or by the index of a `TextPivot`, and
 * writes pivots and points as text.
 */
#include "Quandrel.Games.Core.Engine/Gui/Layout/Pivot.h"

#include "Quandrel.Games.Core.Engine/Geometry/Conversions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace Quandrel::Games {

namespace {

/// In the order of `TextPivot`.
constexpr std::array Presets{Pivot::BottomLeft,  Pivot::BottomCenter, Pivot::BottomRight, Pivot::MiddleLeft, Pivot::MiddleCenter,
                             Pivot::MiddleRight, Pivot::TopLeft,      Pivot::TopCenter,   Pivot::TopRight};

} // namespace

Pivot Pivot::Parse(Engine::Vector2 point) {
    // The first preset close enough wins and is returned whole, with its exact point and name; the
    // small deviation of `point` is lost.
    const auto preset =
        std::ranges::find_if(Presets, [point](const Pivot& pivot) { return RoughlyEquals(pivot.Point, point, 5); });
    return preset == Presets.end() ? Custom(point) : *preset;
}

std::string Pivot::ToString() const {
    return fmt::format("Pivot {{ Point = {}, Name = {} }}", PointText(Point), Name);
}

std::string PointText(Engine::Vector2 point) {
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

Engine::Vector2 ToVector2(TextPivot pivot) {
    const auto index = static_cast<std::size_t>(pivot);
    // The cast makes a negative value huge, so one comparison covers both ends: 8 is `TopRight`, 9
    // throws.
    if (index >= Presets.size()) {
        throw std::out_of_range(fmt::format("The argument 'pivot' is out of range: {}.", std::to_underlying(pivot)));
    }
    return Presets[index].Point;
}

} // namespace Quandrel::Games
