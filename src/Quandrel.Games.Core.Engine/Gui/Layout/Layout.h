#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Layout/Anchor.h"
#include "Quandrel.Games.Core.Engine/Gui/Layout/Pivot.h"

#include <optional>
#include <string>

namespace Quandrel::Games {

/// What a control's size adds to the span of its anchor. A part left open is the control's own to choose, or 0.
struct SizeDelta {
    std::optional<float> x;
    std::optional<float> y;

    constexpr SizeDelta(std::optional<float> x = {}, std::optional<float> y = {}) : x(x), y(y) {}
    constexpr SizeDelta(Engine::Vector2 size) : x(size.x), y(size.y) {}
    constexpr SizeDelta(Engine::Vector3 size) : x(size.x), y(size.y) {}

    constexpr Engine::Vector2 ToVector2() const { return {x.value_or(0), y.value_or(0)}; }
    constexpr explicit operator Engine::Vector2() const { return ToVector2(); }
    bool operator==(const SizeDelta&) const = default;
};

/// Insets from the sides of a parent.
struct Margin {
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    float Left = 0;

    constexpr Margin() = default;
    constexpr explicit Margin(float all) : Margin(all, all) {}
    constexpr Margin(float vertical, float horizontal) : Margin(vertical, horizontal, vertical, horizontal) {}
    constexpr Margin(float top, float right, float bottom, float left = 0) : Top(top), Right(right), Bottom(bottom), Left(left) {}
};

/// Where a control stands in its parent, in canvas units with y up. Usually written with the builders of LayoutBuilder.h.
struct Layout {
    Games::Anchor Anchor = Games::Anchor::MiddleCenter;
    std::optional<Engine::Vector2> AnchoredPosition; ///< Of the pivot, from the anchor.
    std::optional<Games::SizeDelta> SizeDelta;
    std::optional<Games::Pivot> Pivot;

    /// These name the anchor only: the pivot stays in the middle unless one is given.
    static Layout MiddleCenter(Engine::Vector2 offset = {}, std::optional<Games::SizeDelta> size = {},
                               Games::Pivot pivot = Games::Pivot::MiddleCenter);
    static Layout TopCenter(Engine::Vector2 offset = {}, std::optional<Games::SizeDelta> size = {},
                            Games::Pivot pivot = Games::Pivot::MiddleCenter);
    static Layout BottomLeft(Engine::Vector2 offset = {}, std::optional<Games::SizeDelta> size = {},
                             Games::Pivot pivot = Games::Pivot::MiddleCenter);

    /// Covers the parent less the margin, whatever the pivot.
    static Layout Fill(Margin margin = {}, Games::Pivot pivot = Games::Pivot::MiddleCenter);

    std::optional<float> Width() const { return SizeDelta ? SizeDelta->x : std::nullopt; }
    std::optional<float> Height() const { return SizeDelta ? SizeDelta->y : std::nullopt; }

    bool operator==(const Layout&) const = default;
    std::string ToString() const;
};

} // namespace Quandrel::Games
