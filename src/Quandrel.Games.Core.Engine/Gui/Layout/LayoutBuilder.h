/*
 * Collects the parts of a layout in chained calls and turns them into a `Layout` at the end.
 * `LayoutBuilder` and the free functions below hand out a builder by value, and its setters return
 * that same builder, so that calls can follow one another. The chain ends in `Build`, called
 * outright or through the conversion to `Layout`. Each builder passes itself to the base as
 * template argument, which lets the shared pivot setters return the full builder type without
 * virtual calls.
 */
#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Layout/Layout.h"

#include <optional>

namespace Quandrel::Games {

// The name alone is enough here, because the header only refers to it by reference.
struct SafeArea;

/// What the four layout builders share: a layout under construction and the choice of its pivot, by default the middle.
template <class Builder>
class LayoutBuilderBase {
public:
    // Returns the derived builder rather than the base, so that `Offset` or `Rect` can still
    // follow a pivot call. The type is spelt `Games::Pivot` because plain `Pivot` means this
    // method inside the class.
    Builder& Pivot(Games::Pivot value) {
        pivot = value;
        return static_cast<Builder&>(*this);
    }

    Builder& Pivot_BottomLeft() { return Pivot(Games::Pivot::BottomLeft); }
    Builder& Pivot_BottomCenter() { return Pivot(Games::Pivot::BottomCenter); }
    Builder& Pivot_BottomRight() { return Pivot(Games::Pivot::BottomRight); }
    Builder& Pivot_MiddleLeft() { return Pivot(Games::Pivot::MiddleLeft); }
    Builder& Pivot_MiddleCenter() { return Pivot(Games::Pivot::MiddleCenter); }
    Builder& Pivot_MiddleRight() { return Pivot(Games::Pivot::MiddleRight); }
    Builder& Pivot_TopLeft() { return Pivot(Games::Pivot::TopLeft); }
    Builder& Pivot_TopCenter() { return Pivot(Games::Pivot::TopCenter); }
    Builder& Pivot_TopRight() { return Pivot(Games::Pivot::TopRight); }

    // Lets a builder stand wherever a `Layout` is expected, without a closing `Build()`. Each
    // conversion builds anew and leaves the builder unchanged, so one builder can yield several
    // layouts.
    operator Layout() const { return static_cast<const Builder&>(*this).Build(); }

private:
    // With the private constructor, this lets only the class named as `Builder` create the base;
    // deriving from the base of another builder does not compile. It also gives that class access
    // to `pivot`.
    friend Builder;

    LayoutBuilderBase() = default;

    Games::Pivot pivot = Games::Pivot::MiddleCenter;
};

/// A control at an offset from a point of its parent.
class AnchoredLayoutBuilder : public LayoutBuilderBase<AnchoredLayoutBuilder> {
public:
    explicit AnchoredLayoutBuilder(const Anchor& anchor) : anchor(anchor) {}

    using LayoutBuilderBase::Pivot;
    // This overload would hide the base's `Pivot`, so the using declaration above is needed for
    // both to be found. `Pivot(0.25f, 1)` puts the pivot a quarter of the way along the top edge.
    AnchoredLayoutBuilder& Pivot(float x, float y) { return Pivot(Games::Pivot::Custom(x, y)); }

    AnchoredLayoutBuilder& Offset(Engine::Vector2 offset);
    // `Offset(96)` passes (96, 0), and `Offset()` passes (0, 0).
    AnchoredLayoutBuilder& Offset(float x = 0, float y = 0) { return Offset({x, y}); }

    AnchoredLayoutBuilder& Size(SizeDelta size);
    // A part left out is passed on as empty, not as zero: `Size(100)` gives a width of 100 and no
    // height.
    AnchoredLayoutBuilder& Size(std::optional<float> width, std::optional<float> height = {}) {
        return Size(SizeDelta(width, height));
    }

    /// One part of the size; the other stays as it is.
    AnchoredLayoutBuilder& Width(float width) { return Size(width, Build().Height()); }
    // `Size` takes both parts as a pair, so the present width is first read from a layout built on
    // the spot.
    AnchoredLayoutBuilder& Height(float height) { return Size(Build().Width(), height); }

    // Const, so it can also run in the middle of a chain, as `Width` and `Height` need.
    Layout Build() const;

private:
    Anchor anchor;
    Engine::Vector2 anchoredPosition{};
    // Absence has two levels: no size at all, or a size of which one part is empty.
    std::optional<SizeDelta> sizeDelta;
};

/// A control that covers its parent less four insets.
class FilledLayoutBuilder : public LayoutBuilderBase<FilledLayoutBuilder> {
public:
    // The order is left, top, right, bottom. `Rect(10, 20)` insets the left by 10 and the top by
    // 20 and passes 0 for the others.
    FilledLayoutBuilder& Rect(float left = 0, float top = 0, float right = 0, float bottom = 0);
    Layout Build() const;

private:
    Margin insets;
};

/// A control as wide as its parent less two insets.
class StretchedHorizontallyLayoutBuilder : public LayoutBuilderBase<StretchedHorizontallyLayoutBuilder> {
public:
    explicit StretchedHorizontallyLayoutBuilder(const Anchor& anchor) : anchor(anchor) {}

    static StretchedHorizontallyLayoutBuilder CreateForTop();
    static StretchedHorizontallyLayoutBuilder CreateForMiddle();
    static StretchedHorizontallyLayoutBuilder CreateForBottom();

    // The second argument is a position, not a top inset, since only the width follows the parent.
    // `Rect(10, -5, 20)` means left 10, right 20 and posY -5, with the height left empty.
    StretchedHorizontallyLayoutBuilder& Rect(float left = 0, float posY = 0, float right = 0, std::optional<float> height = {});
    Layout Build() const;

private:
    Anchor anchor;
    Margin insets;
    float posY = 0;
    // Empty when no height was given, which stays distinct from a height of 0.
    std::optional<float> height;
};

/// A control as high as its parent less two insets.
class StretchedVerticallyLayoutBuilder : public LayoutBuilderBase<StretchedVerticallyLayoutBuilder> {
public:
    explicit StretchedVerticallyLayoutBuilder(const Anchor& anchor) : anchor(anchor) {}

    static StretchedVerticallyLayoutBuilder CreateForLeft();
    static StretchedVerticallyLayoutBuilder CreateForCenter();
    static StretchedVerticallyLayoutBuilder CreateForRight();

    // Here the third argument is the width, where the horizontal builder has its right inset. To
    // set the bottom without a width, pass an empty one: `Rect(5, 10, {}, 20)`.
    StretchedVerticallyLayoutBuilder& Rect(float posX = 0, float top = 0, std::optional<float> width = {}, float bottom = 0);
    Layout Build() const;

private:
    Anchor anchor;
    Margin insets;
    float posX = 0;
    std::optional<float> width;
};

/// Starts a layout from its anchor, with the pivot in the middle.
class LayoutBuilder {
public:
    static void Initialise(const SafeArea& safeArea);

    static AnchoredLayoutBuilder Anchor(const Games::Anchor& anchor) { return AnchoredLayoutBuilder(anchor); }
    // Uses one point as both minimum and maximum, so the anchor is a point and not a span.
    static AnchoredLayoutBuilder Anchor(Engine::Vector2 custom) { return Anchor(custom, custom); }
    // The two numbers are the x and y of a single point: `Anchor(0.5f, 1)` gives (0.5, 1) as both
    // minimum and maximum.
    static AnchoredLayoutBuilder Anchor(float x, float y) { return Anchor(Engine::Vector2(x, y)); }
    static AnchoredLayoutBuilder Anchor(Engine::Vector2 min, Engine::Vector2 max) {
        return Anchor(Games::Anchor::Custom(min, max));
    }

    // These set the anchor alone and leave the pivot in the middle. `Anchor_TopLeft()` therefore
    // places the control's middle relative to that corner, while the free `TopLeft()` places the
    // control's own top left corner.
    static AnchoredLayoutBuilder Anchor_BottomLeft() { return Anchor(Games::Anchor::BottomLeft); }
    static AnchoredLayoutBuilder Anchor_BottomCenter() { return Anchor(Games::Anchor::BottomCenter); }
    static AnchoredLayoutBuilder Anchor_BottomRight() { return Anchor(Games::Anchor::BottomRight); }
    static AnchoredLayoutBuilder Anchor_MiddleLeft() { return Anchor(Games::Anchor::MiddleLeft); }
    static AnchoredLayoutBuilder Anchor_MiddleCenter() { return Anchor(Games::Anchor::MiddleCenter); }
    static AnchoredLayoutBuilder Anchor_MiddleRight() { return Anchor(Games::Anchor::MiddleRight); }
    static AnchoredLayoutBuilder Anchor_TopLeft() { return Anchor(Games::Anchor::TopLeft); }
    static AnchoredLayoutBuilder Anchor_TopCenter() { return Anchor(Games::Anchor::TopCenter); }
    static AnchoredLayoutBuilder Anchor_TopRight() { return Anchor(Games::Anchor::TopRight); }

    // The stretched forms return other builder types, which take `Rect` in place of `Offset` and
    // `Size`.
    static auto Anchor_StretchHorizontally_Top() { return StretchedHorizontallyLayoutBuilder::CreateForTop(); }
    static auto Anchor_StretchHorizontally_Middle() { return StretchedHorizontallyLayoutBuilder::CreateForMiddle(); }
    static auto Anchor_StretchHorizontally_Bottom() { return StretchedHorizontallyLayoutBuilder::CreateForBottom(); }
    static auto Anchor_StretchVertically_Left() { return StretchedVerticallyLayoutBuilder::CreateForLeft(); }
    static auto Anchor_StretchVertically_Center() { return StretchedVerticallyLayoutBuilder::CreateForCenter(); }
    static auto Anchor_StretchVertically_Right() { return StretchedVerticallyLayoutBuilder::CreateForRight(); }

    static FilledLayoutBuilder Fill() { return {}; }

    /// Reaches the top and bottom of the screen from within a parent that covers the safe area.
    static FilledLayoutBuilder FullScreen();
};

// The short forms set anchor and pivot alike: `TopLeft().Offset(96, -17)`, or `TopLeft().Pivot_TopCenter()` where they differ.
AnchoredLayoutBuilder BottomLeft();
AnchoredLayoutBuilder BottomCenter();
AnchoredLayoutBuilder BottomRight();
AnchoredLayoutBuilder MiddleLeft();
AnchoredLayoutBuilder MiddleCenter();
AnchoredLayoutBuilder MiddleRight();
AnchoredLayoutBuilder TopLeft();
AnchoredLayoutBuilder TopCenter();
AnchoredLayoutBuilder TopRight();

// Stretched along that edge or middle line, with the pivot half-way along it.
StretchedHorizontallyLayoutBuilder StretchTop();
StretchedHorizontallyLayoutBuilder StretchMiddle();
StretchedHorizontallyLayoutBuilder StretchBottom();
StretchedVerticallyLayoutBuilder StretchLeft();
StretchedVerticallyLayoutBuilder StretchCenter();
StretchedVerticallyLayoutBuilder StretchRight();

FilledLayoutBuilder Fill();
FilledLayoutBuilder FullScreen();

} // namespace Quandrel::Games
