/*
 * Collects the parts of a layout in chained calls and puts them together when built. The anchored
 * builder passes its values on as they are; the stretched ones let Layout::Fill work out the
 * stretched direction and take the other from the position and size given. The free functions at
 * the end start a builder with anchor and pivot already paired. Full screen layouts also depend on
 * margins shared by all builders, which Initialise has to store beforehand.
 */
#include "Quandrel.Games.Core.Engine/Gui/Layout/LayoutBuilder.h"

#include "Quandrel.Games.Core.Engine/Screen/SafeArea.h"

namespace Quandrel::Games {

namespace {

// All 0 until Initialise runs, so a full screen layout made earlier is a plain fill.
Margin safeAreaMargins;

} // namespace

AnchoredLayoutBuilder& AnchoredLayoutBuilder::Offset(Engine::Vector2 offset) {
    anchoredPosition = offset;
    return *this;
}

AnchoredLayoutBuilder& AnchoredLayoutBuilder::Size(SizeDelta size) {
    sizeDelta = size;
    return *this;
}

Layout AnchoredLayoutBuilder::Build() const {
    return {anchor, anchoredPosition, sizeDelta, pivot};
}

FilledLayoutBuilder& FilledLayoutBuilder::Rect(float left, float top, float right, float bottom) {
    // Margin takes its sides from the top clockwise, so the arguments change places: Rect(1, 2, 3,
    // 4) gives top 2, right 3, bottom 4 and left 1.
    insets = {top, right, bottom, left};
    return *this;
}

Layout FilledLayoutBuilder::Build() const {
    return Layout::Fill(insets, pivot);
}

StretchedHorizontallyLayoutBuilder StretchedHorizontallyLayoutBuilder::CreateForTop() {
    return StretchedHorizontallyLayoutBuilder(Anchor::StretchHorizontally_Top);
}

StretchedHorizontallyLayoutBuilder StretchedHorizontallyLayoutBuilder::CreateForMiddle() {
    return StretchedHorizontallyLayoutBuilder(Anchor::StretchHorizontally_Middle);
}

StretchedHorizontallyLayoutBuilder StretchedHorizontallyLayoutBuilder::CreateForBottom() {
    return StretchedHorizontallyLayoutBuilder(Anchor::StretchHorizontally_Bottom);
}

StretchedHorizontallyLayoutBuilder& StretchedHorizontallyLayoutBuilder::Rect(float left, float posY, float right,
                                                                             std::optional<float> height) {
    // Top and bottom stay 0, as Build takes nothing vertical from the insets.
    insets = {0, right, 0, left};
    this->posY = posY;
    this->height = height;
    return *this;
}

Layout StretchedHorizontallyLayoutBuilder::Build() const {
    // Fill always gives a position and a size, so both can be read below. With left 20, right 10
    // and a pivot at x 0, x is 20 and the width -30. A height left open stays open.
    const Layout filled = Layout::Fill(insets, pivot);
    return {anchor, Engine::Vector2(filled.AnchoredPosition->x, posY), SizeDelta(filled.Width(), height), pivot};
}

StretchedVerticallyLayoutBuilder StretchedVerticallyLayoutBuilder::CreateForLeft() {
    return StretchedVerticallyLayoutBuilder(Anchor::StretchVertically_Left);
}

StretchedVerticallyLayoutBuilder StretchedVerticallyLayoutBuilder::CreateForCenter() {
    return StretchedVerticallyLayoutBuilder(Anchor::StretchVertically_Center);
}

StretchedVerticallyLayoutBuilder StretchedVerticallyLayoutBuilder::CreateForRight() {
    return StretchedVerticallyLayoutBuilder(Anchor::StretchVertically_Right);
}

// The width stands between top and bottom in the arguments, unlike in the horizontal builder,
// where the height comes last.
StretchedVerticallyLayoutBuilder& StretchedVerticallyLayoutBuilder::Rect(float posX, float top, std::optional<float> width,
                                                                         float bottom) {
    insets = {top, 0, bottom, 0};
    this->posX = posX;
    this->width = width;
    return *this;
}

Layout StretchedVerticallyLayoutBuilder::Build() const {
    // Likewise for y, which runs up from the bottom inset: top 10, bottom 30 and a pivot at 0.5
    // give 30 - 40 * 0.5 = 10, and a height of -40.
    const Layout filled = Layout::Fill(insets, pivot);
    return {anchor, Engine::Vector2(posX, filled.AnchoredPosition->y), SizeDelta(width, filled.Height()), pivot};
}

void LayoutBuilder::Initialise(const SafeArea& safeArea) {
    safeAreaMargins = {safeArea.MarginTopScaled, 0, safeArea.MarginBottomScaled, 0};
}

FilledLayoutBuilder LayoutBuilder::FullScreen() {
    // Negative insets push the edges outwards: margins of 40 above and 20 below make it 60 higher
    // than its parent. They are read here, not in Build, so a builder made before Initialise keeps
    // the old ones.
    return Fill().Rect(0, -safeAreaMargins.Top, 0, -safeAreaMargins.Bottom);
}

// Here and in the presets below the pivot goes with the anchor, so an offset of 0 sets the control
// flush with that place. Layout::BottomLeft, by contrast, leaves the pivot in the middle unless
// one is given.
AnchoredLayoutBuilder BottomLeft() {
    return LayoutBuilder::Anchor_BottomLeft().Pivot_BottomLeft();
}

AnchoredLayoutBuilder BottomCenter() {
    return LayoutBuilder::Anchor_BottomCenter().Pivot_BottomCenter();
}

AnchoredLayoutBuilder BottomRight() {
    return LayoutBuilder::Anchor_BottomRight().Pivot_BottomRight();
}

AnchoredLayoutBuilder MiddleLeft() {
    return LayoutBuilder::Anchor_MiddleLeft().Pivot_MiddleLeft();
}

AnchoredLayoutBuilder MiddleCenter() {
    return LayoutBuilder::Anchor_MiddleCenter().Pivot_MiddleCenter();
}

AnchoredLayoutBuilder MiddleRight() {
    return LayoutBuilder::Anchor_MiddleRight().Pivot_MiddleRight();
}

AnchoredLayoutBuilder TopLeft() {
    return LayoutBuilder::Anchor_TopLeft().Pivot_TopLeft();
}

AnchoredLayoutBuilder TopCenter() {
    return LayoutBuilder::Anchor_TopCenter().Pivot_TopCenter();
}

AnchoredLayoutBuilder TopRight() {
    return LayoutBuilder::Anchor_TopRight().Pivot_TopRight();
}

// With the pivot on the top edge, a control of height 50 at posY 0 hangs down from that edge
// rather than straddling it.
StretchedHorizontallyLayoutBuilder StretchTop() {
    return LayoutBuilder::Anchor_StretchHorizontally_Top().Pivot_TopCenter();
}

StretchedHorizontallyLayoutBuilder StretchMiddle() {
    return LayoutBuilder::Anchor_StretchHorizontally_Middle().Pivot_MiddleCenter();
}

StretchedHorizontallyLayoutBuilder StretchBottom() {
    return LayoutBuilder::Anchor_StretchHorizontally_Bottom().Pivot_BottomCenter();
}

// The same sideways: at posX 0 the width reaches inwards from the left edge.
StretchedVerticallyLayoutBuilder StretchLeft() {
    return LayoutBuilder::Anchor_StretchVertically_Left().Pivot_MiddleLeft();
}

StretchedVerticallyLayoutBuilder StretchCenter() {
    return LayoutBuilder::Anchor_StretchVertically_Center().Pivot_MiddleCenter();
}

StretchedVerticallyLayoutBuilder StretchRight() {
    return LayoutBuilder::Anchor_StretchVertically_Right().Pivot_MiddleRight();
}

FilledLayoutBuilder Fill() {
    return LayoutBuilder::Fill();
}

FilledLayoutBuilder FullScreen() {
    return LayoutBuilder::FullScreen();
}

} // namespace Quandrel::Games
