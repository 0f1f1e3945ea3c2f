/*
 * Drives controls with simulated touches, frames and captures, and checks their creation, event
 * order, touch routing, bounds, reparenting and disposal. Listen() adds a handler that appends a
 * name to heard, and TapsAt() taps and then empties heard, so its result holds the names of that
 * tap and leaves none for the next. The screen is 390 x 844 units at two pixels a unit: At() and
 * the touches count units from the top left, while a captured picture is read in pixels, 780 x
 * 1688 of them.
 */
#include "Quandrel.Games.Core.Engine/Support/GuiTest.h"

#include <functional>

namespace Quandrel::Games {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlTest : public GuiTest {
protected:
    ControlTest() : GuiTest(2) {}

    void Listen(const Ref<Control>& control, const std::string& name) {
        control->Tapped().Add(control, [this, name] { heard.push_back(name); });
    }

    std::vector<std::string> TapsAt(Vector2 point) {
        Tap(point);
        // The exchange hands over the names and leaves an empty list in one step. Names that a
        // test gathers without TapsAt() stay until it clears them.
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(ControlTest, CreationAppliesItsArguments) {
    const auto first = Panel::Create({.Control = {.Parent = view}});
    const auto second = ControlContainer::Create({.Parent = view,
                                                  .Enabled = false,
                                                  .Name = "",
                                                  .RotationZ = -90,
                                                  .ScaleF = 5,
                                                  .ScaleV = Vector2(2, 3),
                                                  .SiblingIndex = 0});

    EXPECT_EQ(first->Name(), "Panel");
    // The second control was put in at index 0 and pushed this one up to 1.
    EXPECT_EQ(first->SiblingIndex(), 1);
    EXPECT_EQ(first->TryGetView(), view);
    EXPECT_EQ(first->Parent(), view);
    // An empty name is kept as given; only a missing one falls back to the type's name, as for the
    // panel.
    EXPECT_EQ(second->Name(), "");
    EXPECT_TRUE(second->Disabled());
    // The angle is read back between 0 and 360, so -90 becomes 270.
    EXPECT_NEAR(second->LocalRotEulerZ(), 270, 0.001);
    // ScaleV wins over ScaleF when both are given, and z stays 1.
    EXPECT_EQ(second->Transform().LocalScale(), Vector3(2, 3, 1));

    const auto orphan = NullControl::Create(NullControlContainer::Instance());
    EXPECT_FALSE(orphan->Parent());
    EXPECT_EQ(orphan->Owner().Layer(), root->Layer());
}

TEST_F(ControlTest, APressRaisesItsEventsInOrderWithItsPlace) {
    const auto hotspot = Hotspot::Create(At(100, 200, 80, 40));
    TapEventData tap;
    TouchAndRelease(hotspot, [&] { heard.push_back("down"); }, [&] { heard.push_back("up"); });
    hotspot->Tapped().Add(hotspot, [&](TapEventData data) { tap = data; });
    Listen(hotspot, "tap");

    EXPECT_THAT(TapsAt({110, 230}), ElementsAre("down", "up", "tap"));
    EXPECT_EQ(tap.Target, hotspot);
    // Screen places count from the bottom left in pixels: 110 * 2 = 220 and (844 - 230) * 2 =
    // 1228. The scaled place is the same in units, and the local one counts from the control's top
    // left with y upwards, so 30 units down is -30.
    EXPECT_THAT(tap.ScreenPos, IsNear(Vector2(220, 1228)));
    EXPECT_THAT(tap.ScreenPosScaled, IsNear(Vector2(110, 614)));
    EXPECT_THAT(tap.LocalPos, IsNear(Vector2(10, -30)));
    // The hotspot begins at x = 100, so 90 misses it.
    EXPECT_THAT(TapsAt({90, 230}), IsEmpty());

    hotspot->Dragged().Add(hotspot, [&] { heard.push_back("drag"); });
    Drag({110, 210}, {170, 210}, 2);
    // The finger ends at x = 170, still inside the hotspot, which reaches to 180, yet a press that
    // was dragged is no tap.
    EXPECT_THAT(heard, ElementsAre("down", "drag", "drag", "up"));
}

TEST_F(ControlTest, ASwellTakesItsTurnAmongTheHandlersWhetherItsEventIsMadeBeforeOrAfter) {
    // Of the "Scale" tweens started in one frame the first holds the control, so the scale after a press and after its
    // release shows which handler ran first.
    const auto scaleTo = [](const Ref<Control>& control, float scale) {
        // The tween takes 0.1 s, so the runs of 0.3 s below let it finish before the scale is
        // read.
        return [control, scale] { control->ScaleTo(0.1f, scale); };
    };
    const struct {
        const char* name;
        std::function<void(const Ref<Control>&)> set;
        // x is the scale expected while the finger is down, y the one after it is lifted.
        Vector2 pressedAndReleased;
    } cases[] = {
        {"a swell alone", [](const Ref<Control>& control) { ScaleOnTap(control); }, {1.1f, 1}},
        {"a listener before it",
         [&](const Ref<Control>& control) {
             // This listener starts its tween first, so the press ends at 2 and not at the swell's
             // 1.1. It has no part in the release, where the swell goes back to 1.
             control->TouchStarted().Add(control, scaleTo(control, 2));
             ScaleOnTap(control);
         },
         {2, 1}},
        {"a listener after it",
         [&](const Ref<Control>& control) {
             ScaleOnTap(control);
             control->TouchStarted().Add(control, scaleTo(control, 2));
         },
         {1.1f, 1}},
        {"a listener between two",
         [&](const Ref<Control>& control) {
             ScaleOnTap(control, {.Scale = 3});
             TouchAndRelease(control, scaleTo(control, 2), scaleTo(control, 0.5f));
             // A second swell does not replace the first or take its turn: the press ends at 3,
             // not 4, and the release at 1, not 0.75.
             ScaleOnTap(control, {.Scale = 4, .Scale1 = 0.75f});
         },
         {3, 1}},
        {"a listener of the release only",
         [&](const Ref<Control>& control) {
             ScaleOnTap(control, {.Scale = 3});
             control->TouchReleased().Add(control, scaleTo(control, 2));
         },
         {3, 1}},
        {"a swell of another's scope, which has ended",
         [&](const Ref<Control>& control) {
             const auto scope = Make<Scope>();
             ScaleOnTap(control, {.Scope = scope, .Scale = 3});
             // The scope ends before the press and takes the swell's handlers with it, so the
             // scale stays 1 throughout.
             scope->Dispose();
         },
         {1, 1}},
    };

    for (const auto& [name, set, pressedAndReleased] : cases) {
        const auto hotspot = Hotspot::Create(At(0, 0, 100, 100));
        set(hotspot);
        Listen(hotspot, "tap");
        Press({50, 50});
        RunFor(0.3f);
        EXPECT_THAT(hotspot->Scale(), IsNear(Vector2(pressedAndReleased.x))) << name;
        Release({50, 50});
        RunFor(0.3f);
        EXPECT_THAT(hotspot->Scale(), IsNear(Vector2(pressedAndReleased.y))) << name;
        EXPECT_THAT(heard, ElementsAre("tap")) << name;
        heard.clear();
        // The next case puts its hotspot in the same place, so this one has to go first.
        hotspot->Dispose();
    }
}

TEST_F(ControlTest, ATapGoesToTheNearestListenerAboveWhatWasHit) {
    const auto card = ControlContainer::Create(At(0, 0, 100, 100));
    const auto face = Panel::Create({.Control = {.Parent = card, .Layout = Fill()}, .Interactable = true});
    // This circle is made after the card and lies over the point tapped, but as it is not
    // interactable the touch passes through to the face.
    Circle::Create({.Control = {.Parent = view, .Layout = TopLeft()}, .Interactable = false, .Radius = 100});
    Listen(card, "card");

    // Asking for the event and enabling touch do not make the face a listener. Without a handler
    // of its own it still leaves the tap to the card.
    face->Tapped();
    face->EnableTouchInput();
    EXPECT_THAT(TapsAt({50, 50}), ElementsAre("card"));

    Listen(face, "face");
    // The nearest listener takes the tap alone; the card is not told as well.
    EXPECT_THAT(TapsAt({50, 50}), ElementsAre("face"));
}

TEST_F(ControlTest, TouchInputCanBeSwitchedBeforeTheFirstHandler) {
    const auto hotspot = Hotspot::Create(At(0, 0, 100, 100));
    hotspot->DisableTouchInput();
    // Adding a handler must not undo the switch made before it.
    Listen(hotspot, "tap");
    EXPECT_THAT(TapsAt({50, 50}), IsEmpty());

    view->DisableTouchInput();
    // Switching the view off and on again leaves the hotspot's own switch as it was, which is off.
    view->EnableTouchInput();
    EXPECT_THAT(TapsAt({50, 50}), IsEmpty());

    hotspot->EnableTouchInput();
    EXPECT_THAT(TapsAt({50, 50}), ElementsAre("tap"));

    // The hotspot is still on, but a parent that is off keeps touches from it.
    view->DisableTouchInput();
    EXPECT_THAT(TapsAt({50, 50}), IsEmpty());
}

TEST_F(ControlTest, AViewStartsHiddenAndDeaf) {
    const auto popup = View::Create({.Control = {.Parent = view}, .BackgroundColor = Color::White});
    Listen(popup, "tap");
    EXPECT_THAT(Capture().At(5, 5), IsColor(Color::Black));

    popup->SetVisible(true);
    EXPECT_THAT(Capture().At(5, 5), IsColor(Color::White));
    // Visibility and interactivity are separate switches, so a popup that can be seen may still
    // ignore taps.
    EXPECT_THAT(TapsAt({50, 50}), IsEmpty());

    popup->SetInteractive(true);
    EXPECT_THAT(TapsAt({50, 50}), ElementsAre("tap"));
}

TEST_F(ControlTest, AControlMayDisposeItsParentInItsOwnHandlerAndNothingStaysBehind) {
    // A frame and a capture run before the count, so that objects they make on first use are
    // already in it.
    Step();
    Capture();
    const auto before = Object::LiveCount();
    {
        const auto popup = ControlContainer::Create(At(0, 0, 100, 100));
        const auto close = Panel::Create({.Control = {.Parent = popup, .Layout = Fill()}, .Interactable = true});
        const auto label = Label::Create({.Control = {.Parent = close}, .Text = "Close"});
        // The handler holds a Ref to the popup, which is the parent of the control that keeps the
        // handler. The final count shows that disposal breaks this circle.
        close->Tapped().Add(close, [popup] { popup->Dispose(); });

        Tap({50, 50});
        EXPECT_TRUE(label->IsDisposed());
        // Calls on controls that are already disposed must do no harm.
        label->SetText("Gone");
        close->SetAlpha(0.5f);
        EXPECT_THAT(Capture().At(100, 100), IsColor(Color::Black));
    }
    // The block above has dropped the test's own references, and this frame runs before the
    // objects are counted again.
    Step();
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(ControlTest, BoundsEncloseWhatTheChildrenDraw) {
    const auto group = ControlContainer::Create(At(100, 44, 0, 0));
    EXPECT_EQ(group->Bounds(), Engine::Bounds{});

    Panel::CreateFromBounds(group, {{10, -20, 0}, {50, 25, 0}});
    Panel::Create({.Control = {.Parent = group, .Layout = BottomLeft().Size(200, 100)}});

    // The first panel has its centre at (10, -20) and reaches 50 and 25 to each side, so it spans
    // (-40, -45) to (60, 5). The second spans (0, 0) to (200, 100). Together they give the corners
    // checked here.
    EXPECT_THAT(group->Bounds().Min(), IsNear(Vector3(-40, -45, 0)));
    EXPECT_THAT(group->Bounds().Max(), IsNear(Vector3(200, 100, 0)));
    EXPECT_THAT(group->ScreenPos(), IsNear(Vector2(100, 800)));
    // The middle of the local bounds is (80, 27.5), and the group stands at (100, 800) in units
    // from the bottom left.
    EXPECT_THAT(Vector2(group->ScreenBounds().Center), IsNear(Vector2(180, 827.5f)));
}

TEST_F(ControlTest, FillScreenCoversItFromAnyParent) {
    const auto parent = ControlContainer::Create(At(100, 100, 50, 50));
    const auto cover = Panel::Create({.Control = {.Parent = parent}});
    cover->FillScreen();

    EXPECT_EQ(cover->Parent(), parent);
    const Engine::Bitmap picture = Capture();
    EXPECT_THAT(picture.At(0, 0), IsColor(Color::White));
    EXPECT_THAT(picture.At(779, 1687), IsColor(Color::White));
}

TEST_F(ControlTest, ASurfacedControlKeepsItsPlaceAndReturnsWhileItsParentLives) {
    const auto row = ControlContainer::Create(At(30, 40, 100, 100));
    const auto modal = ControlContainer::Create(At(200, 300, 10, 10));
    std::vector<Ref<Control>> items;
    for (int count = 0; count < 3; ++count) {
        AddTo(Hotspot::Create({.Parent = row}), items);
    }
    const Vector2 place = items[1]->ScreenPos();
    const auto target = Make<SurfaceTarget>(items[1]->Owner());

    // Nothing has been surfaced yet, so this must do nothing. Had it moved the item to the front,
    // the index restored below would be 0 and not 1.
    target->RestoreSetting_AsFirstSibling();
    target->SurfaceInto(modal->Owner());
    EXPECT_EQ(items[1]->Parent(), modal);
    EXPECT_THAT(items[1]->ScreenPos(), IsNear(place));

    target->RestoreSetting_OriginalSiblingIndex();
    EXPECT_EQ(items[1]->Parent(), row);
    EXPECT_EQ(items[1]->SiblingIndex(), 1);

    const auto restorer = items[1]->Surface(modal->Owner());
    row->Disable();
    // The row is disabled by now and does not get its item back, which stays in the modal.
    restorer->RestoreSetting_AsLastSibling();
    EXPECT_EQ(items[1]->Parent(), modal);
}

TEST_F(ControlTest, RequestedTexturesArriveInOrderAndAreHeldUntilDisposal) {
    const auto holder = NullControl::Create(view);
    const auto first = Make<QdTexture>(Engine::Texture::Solid("first", Color::White), 1);
    const auto second = Make<QdTexture>(Engine::Texture::Solid("second", Color::White), 1);
    const Promise<Ref<QdTexture>> slow;

    const auto loaded = holder->LoadAndRetain({slow.Outcome(), Promise<Ref<QdTexture>>::Resolved(second)});
    EXPECT_TRUE(loaded.IsPending());
    slow.Resolve(first);
    // The second texture was ready first, but the result keeps the order of the request.
    EXPECT_THAT(loaded.ResolvedValue(), ElementsAre(first, second));

    holder->Dispose();
    EXPECT_TRUE(first->IsDisposed());
}

} // namespace

} // namespace Quandrel::Games
