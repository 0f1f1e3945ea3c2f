/*
 * Places real controls through the layout builders, measures where they land on the screen, and
 * then checks the preset values and the choice of a value by language. The expected rectangles
 * rest on a view 390 wide and 844 high, which comes from the fixture. Pivots and anchors are plain
 * values, so their checks run without a view.
 */
#include "Quandrel.Games.Core.Engine/Support/GuiTest.h"

namespace Quandrel::Games {

namespace {

using LayoutTest = GuiTest;

TEST_F(LayoutTest, BuildersPlaceAControlWhereTheySay) {
    struct Case {
        Games::Layout Layout;
        Engine::Rect Expected; // From the bottom left of the screen.
    };
    // A later Offset replaces an earlier one, so the third case starts at 390 - 60 - 50 = 280 and
    // not at 285. Fill reads its Rect as left, top, right and bottom margins: 10, 20, 30, 40
    // leaves 350 by 784 at (10, 40). StretchTop reads the last two as right margin and height.
    const Case cases[] = {
        {TopLeft().Offset(10, -20).Size(100, 40), {10, 784, 100, 40}},
        {LayoutBuilder::Anchor_TopLeft().Size(100, 40), {-50, 824, 100, 40}},
        {BottomRight().Pivot_BottomCenter().Offset(5, 5).Offset(-60, 8).Width(100).Height(40), {280, 8, 100, 40}},
        {LayoutBuilder::Anchor(0.5f, 0.25f).Pivot(0, 0).Size(100), {195, 211, 100, 0}},
        {Fill().Rect(10, 20, 30, 40), {10, 40, 350, 784}},
        {Fill().Rect(10, 20, 30, 40).Pivot_TopLeft(), {10, 40, 350, 784}},
        {Layout::Fill(Margin(5, 8), Pivot::BottomRight), {8, 5, 374, 834}},
        {FullScreen(), {0, 0, 390, 864}},
        {StretchTop().Rect(16, -10, 6, 50), {16, 784, 368, 50}},
        {StretchLeft().Pivot_TopLeft().Rect(20, 10, 120, 30), {20, 30, 120, 804}},
    };

    for (const auto& [layout, expected] : cases) {
        const auto control = ControlContainer::Create({.Parent = view, .Layout = layout});
        const Engine::Rect placed = Engine::LocalToScreenRect(control->Owner(), control->Transform().Rectangle());
        EXPECT_THAT(placed.Min(), IsNear(expected.Min())) << layout.ToString();
        EXPECT_THAT(placed.Size(), IsNear(expected.Size())) << layout.ToString();
    }
}

// Equality covers more than the point, so Custom(0.5, 0.5) differs from MiddleCenter, while Parse
// forgives a rounding error such as 0.500001.
TEST(LayoutValues, OnlyParsingTurnsAPointIntoAPreset) {
    EXPECT_EQ(Pivot::Parse({0.500001f, 0.999995f}), Pivot::TopCenter);
    EXPECT_EQ(Pivot::Parse({0.3f, 1}).Name, "Custom");
    EXPECT_NE(Pivot::Custom(0.5f, 0.5f), Pivot::MiddleCenter);
    EXPECT_EQ(Anchor::Parse({0.500001f, 0.5f}, {0.5f, 0.5f}), Anchor::MiddleCenter);
    EXPECT_EQ(Anchor::Parse({0, 0}, {1, 1}).Name, "Custom");

    EXPECT_EQ(ToVector2(TextPivot::MiddleRight), Vector2(1, 0.5f));
    EXPECT_THROW(ToVector2(TextPivot{9}), std::out_of_range);
}

TEST_F(LayoutTest, ValuesFollowTheLanguage) {
    const std::pair<Locale, int> cases[] = {
        {Locale::EnglishGB, 1}, {Locale::German, 2}, {Locale::French, 1}, {Locale::Japanese, 3}, {Locale::Korean, 4}};
    // Japanese takes its own value ahead of nonLatin, Korean falls to nonLatin, and French has
    // neither and gets the default 1.
    for (const auto& [current, expected] : cases) {
        locale->Value = current;
        EXPECT_EQ(Control::Select(1, {.de = 2, .jp = 3, .nonLatin = 4}), expected) << current.Name;
    }
}

} // namespace

} // namespace Quandrel::Games
