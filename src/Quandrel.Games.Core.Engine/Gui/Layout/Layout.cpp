/*
 * Makes layouts from preset anchors, works out the one that covers a parent less its margin, and
 * writes a layout as text.
 */
#include "Quandrel.Games.Core.Engine/Gui/Layout/Layout.h"

#include <fmt/format.h>

namespace Quandrel::Games {

Layout Layout::MiddleCenter(Engine::Vector2 offset, std::optional<Games::SizeDelta> size, Games::Pivot pivot) {
    return {Anchor::MiddleCenter, offset, size, pivot};
}

Layout Layout::TopCenter(Engine::Vector2 offset, std::optional<Games::SizeDelta> size, Games::Pivot pivot) {
    return {Anchor::TopCenter, offset, size, pivot};
}

Layout Layout::BottomLeft(Engine::Vector2 offset, std::optional<Games::SizeDelta> size, Games::Pivot pivot) {
    return {Anchor::BottomLeft, offset, size, pivot};
}

Layout Layout::Fill(Margin margin, Games::Pivot pivot) {
    const Engine::Vector2 insets(margin.Left + margin.Right, margin.Top + margin.Bottom);
    // The size adds to the parent's, so the insets go in negated. With left 10, right 30 and a
    // pivot at 0.5, x is 10 - 40 * 0.5 = -10 and the width -40: in a parent 100 wide it runs from
    // 10 to 70.
    return {Anchor::StretchBoth, Engine::Vector2(margin.Left, margin.Bottom) - insets * pivot.Point, -insets, pivot};
}

std::string Layout::ToString() const {
    // A part left open prints as nothing, but an open half of a given size prints as 0.
    return fmt::format("Layout {{ Anchor = {}, AnchoredPosition = {}, SizeDelta = {}, Pivot = {} }}", Anchor.ToString(),
                       AnchoredPosition ? PointText(*AnchoredPosition) : "", SizeDelta ? PointText(SizeDelta->ToVector2()) : "",
                       Pivot ? Pivot->ToString() : "");
}

} // namespace Quandrel::Games
