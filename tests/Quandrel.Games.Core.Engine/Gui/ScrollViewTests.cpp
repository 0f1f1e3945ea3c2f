/*
 * Drives scroll views with simulated fingers, wheel turns and calls from code, and reads the
 * result from the position of the content. Pointer positions count from the top of the screen, so
 * a finger moving up raises the vertical offset. The offset runs from 0 to the content's height
 * less the view's, here 1500 - 500 = 1000. Moves and tweens take effect as frames pass, so the
 * tests step or run for a while before they look.
 */
#include "Quandrel.Games.Core.Engine/Gui/Controls/ScrollViews.h"
#include "Quandrel.Games.Core.Engine/Support/GuiTest.h"

namespace Quandrel::Games {

namespace {

using testing::ElementsAre;
using testing::FloatNear;

/// A list 500 high that scrolls through 1500.
class ScrollViewTest : public GuiTest {
protected:
    float Offset() const { return list->Content()->AnchoredPosY(); }

    /// A drag that comes to rest before it lets go.
    void Pull(Vector2 from, Vector2 to) {
        // The first 20 units of a drag do not move the content, so the finger goes 20 past its
        // goal to shift it by exactly to - from. The two points must differ, as a zero vector has
        // no direction. The rest before the release lets the speed die away, so no coasting
        // follows.
        Press(from);
        MoveTo(from + glm::normalize(to - from) * 20.0f);
        MoveTo(to + glm::normalize(to - from) * 20.0f);
        RunFor(0.5f);
        Release(to + glm::normalize(to - from) * 20.0f);
    }

    Ref<QdScrollViewVertical> list = QdScrollViewVertical::Create({.Control = At(0, 100, 390, 500), .ContentHeight = 1500});
};

TEST_F(ScrollViewTest, ReportsMovesMadeByCode) {
    const auto carousel = QdScrollViewHorizontal::Create({.Control = At(0, 700, 368, 100), .ContentWidth = 1104});
    std::vector<float> down, across;
    list->Scrolled().Add(list, [&](float position) { down.push_back(position); });
    carousel->Scrolled().Add(carousel, [&](float position) { across.push_back(position); });
    Step(2);

    list->ScrollTo(250);
    carousel->ScrollTo(184);
    Step(5);

    EXPECT_EQ(Offset(), 250);
    EXPECT_EQ(carousel->Content()->AnchoredPosX(), -184);
    // The vertical position is 250 / 1000 = 0.25. The horizontal one counts down from 1: 184 of
    // 1104 - 368 = 736 is a quarter, which gives 0.75.
    EXPECT_THAT(down, ElementsAre(0, 0.25f));
    EXPECT_THAT(across, ElementsAre(1, 0.75f));
}

TEST_F(ScrollViewTest, ContentThatFitsExactlyStaysAtTheTop) {
    // The range is now zero, so a plain division would have no valid result; the position has to
    // come out as 0.
    list->Content()->SetHeight(500);
    list->ScrollTo(100);
    Step();

    EXPECT_EQ(list->GetNormPos(100), 0);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollViewTest, FollowsADragWhichCancelsTheTap) {
    int taps = 0;
    Hotspot::Create({.Parent = list->Content(), .Layout = Fill()})->Tapped().Add(list, [&] { ++taps; });

    Pull({100, 500}, {100, 300});
    RunFor(1);
    EXPECT_NEAR(Offset(), 200, 0.1);
    EXPECT_EQ(taps, 0);

    Tap({100, 500});
    // The list ends at 600, so this tap falls on clipped content and must not count.
    Tap({100, 650});
    EXPECT_EQ(taps, 1);
}

TEST_F(ScrollViewTest, AFlickCoastsUntilATouchStopsIt) {
    Drag({100, 500}, {100, 400});
    const float released = Offset();
    RunFor(0.3f);
    EXPECT_GT(Offset(), released + 50);

    Tap({100, 300});
    const float stopped = Offset();
    RunFor(1);
    EXPECT_EQ(Offset(), stopped);
}

TEST_F(ScrollViewTest, ResistsBeyondItsEndsAndSettlesBack) {
    Pull({100, 150}, {100, 450});
    // The finger pulls 300 past the top, but the content gives way by roughly 120.
    EXPECT_THAT(Offset(), FloatNear(-120, 30));
    RunFor(1);
    EXPECT_NEAR(Offset(), 0, 0.001);

    Drag({100, 590}, {100, 110}, 3);
    RunFor(3);
    EXPECT_NEAR(Offset(), 1000, 0.001);

    // Shrinking the content cuts the range to 600 - 500 = 100, and the offset of 1000 has to come
    // back to that new end.
    list->Content()->SetHeight(600);
    Step(2, 1);
    EXPECT_NEAR(Offset(), 100, 0.001);
}

TEST_F(ScrollViewTest, ACarouselInAListLeavesItVerticalDragsAndTheWheel) {
    const auto carousel =
        QdScrollViewHorizontal::Create({.Control = {.Parent = list->Content(), .Layout = Fill()}, .ContentWidth = 1000});
    std::vector<float> swipes;
    carousel->DragEnded().Add(carousel,
                              [&](Engine::PointerEvent event) { swipes.push_back(event.Position.x - event.PressPosition.x); });

    Pull({300, 300}, {200, 300});
    Pull({100, 500}, {100, 450});
    Send(Engine::WheelTurn{{0, -1}, ToScreen({100, 300})});

    EXPECT_NEAR(carousel->Content()->AnchoredPosX(), -100, 0.1);
    // The vertical drag gives 50 and one notch of the wheel 60. The horizontal drag adds nothing
    // here.
    EXPECT_NEAR(Offset(), 50 + 60, 0.1);
    // One swipe is reported, as the vertical drag went to the list. Its length is the 100 asked
    // for plus the 20 extra in Pull.
    EXPECT_THAT(swipes, ElementsAre(-120));

    Send(Engine::WheelTurn{{0, 10}, ToScreen({100, 300})});
    EXPECT_NEAR(Offset(), 0, 0.001);
}

TEST_F(ScrollViewTest, ANewScrollTweenReplacesTheRunningOne) {
    const IPromise<> first = list->ScrollTo(1, 0, 1000);
    RunFor(0.5f);
    EXPECT_NEAR(Offset(), 500, 20);

    // With no start given, the tween sets out from the current 500 or so towards 0.1 * 1000 = 100,
    // and is near 300 halfway.
    const IPromise<> second = list->ScrollToNorm(0.5f, std::nullopt, 0.1f);
    RunFor(0.25f);
    EXPECT_NEAR(Offset(), 300, 30);
    RunFor(1);

    EXPECT_NEAR(Offset(), 100, 0.001);
    // A replaced tween leaves its promise pending, so code that waits for it would not go on.
    EXPECT_TRUE(first.IsPending());
    EXPECT_TRUE(second.IsFulfilled());
}

TEST_F(ScrollViewTest, ClipsItsContentUnlessToldNotTo) {
    const auto open = QdScrollViewHorizontal::Create({.Control = At(0, 700, 100, 50), .Maskable = false});
    const auto row = Panel::Create({.Control = {.Parent = list->Content(), .Layout = Fill()}});
    Panel::Create({.Control = {.Parent = open->Content(), .Layout = TopLeft().Size(200, 50)}});
    const Engine::Bitmap picture = Capture();

    EXPECT_THAT(picture.At(10, 598), IsColor(Color::White));
    EXPECT_THAT(picture.At(10, 601), IsColor(Color::Black));
    EXPECT_THAT(picture.At(150, 720), IsColor(Color::White));

    // Setting new content disposes the old one along with its children. The new range is 700 - 500
    // = 200.
    list->SetContent(ControlContainer::Create({.Parent = list, .Layout = StretchTop().Rect(0, 0, 0, 700)}));
    list->ScrollToNorm(1);
    Step();
    EXPECT_TRUE(row->IsDisposed());
    EXPECT_EQ(Offset(), 200);
}

} // namespace

} // namespace Quandrel::Games
