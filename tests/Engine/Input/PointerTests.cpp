/*
 * Sends simulated touches, wheel turns and keys through the runtime's input and checks which
 * handlers they reach, and asks HitTest directly which graphic lies under a point. The handlers
 * write a word for each call into a journal, which a test takes and compares, so the order of
 * calls is checked along with their number. The fixture's graphic and its handler sit on different
 * objects: a press hits the child's graphic and climbs to the button above it.
 */
#include "Engine/Input/HitTest.h"
#include "Engine/Support/EngineTest.h"

namespace Quandrel::Engine {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

// Takes presses and keyboard input but no drags or wheel turns, so those go on to a handler
// farther up. Typed text is written as it came, while a key leaves the same word whichever key it
// was.
struct Button final : Component, IPressHandler, IKeyboardHandler {
    explicit Button(Journal& journal) : journal(journal) {}

    void OnPointerDown(const PointerEvent&) override { journal.emplace_back("down"); }
    void OnPointerUp(const PointerEvent&) override { journal.emplace_back("up"); }
    void OnPointerTap(const PointerEvent&) override { journal.emplace_back("tap"); }
    void OnTextInput(std::string_view text) override { journal.emplace_back(text); }
    void OnKey(Key) override { journal.emplace_back("key"); }

    // Held by reference, so the journal has to outlive the events sent to this component.
    Journal& journal;
};

// Takes drags and the wheel but no presses, so that a press on the button inside it still belongs
// to the button.
struct List final : Component, IDragHandler, IWheelHandler {
    explicit List(Journal& journal) : journal(journal) {}

    void OnDragBegin(const PointerEvent&) override { journal.emplace_back("begin"); }
    void OnDragMove(const PointerEvent&) override { journal.emplace_back("move"); }
    void OnDragEnd(const PointerEvent&) override { journal.emplace_back("end"); }
    void OnWheel(Vector2) override { journal.emplace_back("wheel"); }

    Journal& journal;
};

/// A second handler of presses, which can do something to its object when it is tapped.
struct Hook final : Component, IPressHandler {
    Hook(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}

    void OnPointerTap(const PointerEvent&) override {
        journal.push_back(name);
        if (WhenTapped) {
            // The function is taken out before it runs, so it acts on one tap only and a later tap
            // just writes the name.
            std::exchange(WhenTapped, nullptr)();
        }
    }

    Journal& journal;
    std::string name;
    std::function<void()> WhenTapped;
};

/// A button at (100, 100), 100 wide and high, whose face is a child; it stands in a 200 x 200 panel.
class PointerTest : public EngineTest {
protected:
    PointerTest() : EngineTest(2) {}

    // Leaves the journal empty, so each expectation covers what has happened since the last one.
    Journal Take() { return std::exchange(journal, {}); }
    Graphic* HitAt(Vector2 point) const { return HitTest(ToScreen(point)); }

    const Vector2 middle{150, 150};
    // Declared before the button, whose initialiser binds to it; members are made in the order of
    // their declaration, and the face in turn needs the button.
    Journal journal;
    Ref<SceneObject> panel = AddObject({0, 0, 200, 200});
    Ref<Button> button = AddObject({100, 100, 100, 100}, panel.Get())->AddComponent<Button>(journal);
    Ref<Graphic> face = AddObject({0, 0, 100, 100}, &button->Owner())->AddComponent<Graphic>();
};

TEST_F(PointerTest, ATapBubblesToTheNearestHandlerAndMustEndOnIt) {
    Journal outer;
    panel->AddComponent<Button>(outer);

    // The release at (190, 190) is still on the button, which reaches to 200, so it counts as a
    // tap. At (300, 300) it is outside, and the press ends with "up" alone.
    Drag(middle, {190, 190});
    EXPECT_THAT(Take(), ElementsAre("down", "up", "tap"));
    Drag(middle, {300, 300});
    EXPECT_THAT(Take(), ElementsAre("down", "up"));
    // The nearest handler takes the whole press, so the panel's handler has heard nothing so far.
    // Once the button is switched off, the panel is the nearest one.
    EXPECT_THAT(outer, ElementsAre());

    button->SetSwitchedOn(false);
    Tap(middle);
    EXPECT_THAT(outer, ElementsAre("down", "up", "tap"));
}

TEST_F(PointerTest, AnObjectsHandlersRunInTheirOrderAsTheyStoodAtTheEvent) {
    SceneObject& object = button->Owner();
    const Ref<Hook> first = object.AddComponent<Hook>(journal, "first");
    const Ref<Hook> second = object.AddComponent<Hook>(journal, "second");
    const Ref<Hook> third = object.AddComponent<Hook>(journal, "third");

    // One handler stops a later one and adds another, which waits for the next tap.
    first->WhenTapped = [&] {
        // The destroyed hook is passed over within the same tap, although it was there when the
        // tap began.
        second->Destroy();
        object.AddComponent<Hook>(journal, "added");
    };
    Tap(middle);
    EXPECT_THAT(Take(), ElementsAre("down", "up", "tap", "first", "third"));
    Tap(middle);
    EXPECT_THAT(Take(), ElementsAre("down", "up", "tap", "first", "third", "added"));

    // With all but one switched off, a tap still reaches the one that is left, and its object.
    button->SetSwitchedOn(false);
    third->SetSwitchedOn(false);
    Tap(middle);
    EXPECT_THAT(Take(), ElementsAre("first", "added"));
    // The search starts at the face's object, which has no handler, and climbs. No object on the
    // way up handles drags, so the second search gives null.
    EXPECT_EQ(FindHandler<IPressHandler>(&face->Owner()), &object);
    EXPECT_EQ(FindHandler<IDragHandler>(&face->Owner()), nullptr);
}

TEST_F(PointerTest, ADragCancelsATapButATrembleDoesNot) {
    panel->AddComponent<List>(journal);

    // A movement of 5 stays below the distance at which a drag begins; one of 20 goes beyond it.
    Drag(middle, middle + Vector2(5, 0));
    EXPECT_THAT(Take(), ElementsAre("down", "up", "tap"));
    Drag(middle, middle + Vector2(20, 0), 2);
    // When the drag begins, the button gets its "up" at once and no tap follows; from then on the
    // events go to the list.
    EXPECT_THAT(Take(), ElementsAre("down", "begin", "up", "move", "move", "end"));
    Send(WheelTurn{{0, 1}, ToScreen(middle)});
    EXPECT_THAT(Take(), ElementsAre("wheel"));
}

TEST_F(PointerTest, AQuickClickShowsEachPhaseInItsOwnFrame) {
    // Posted without running a frame, so the press is still waiting when the release joins it.
    // Each phase must then be seen in a frame of its own, even though both came at once.
    runtime.Input().Post(Touch{TouchPhase::Began, ToScreen(middle)});
    Release(middle);
    EXPECT_EQ(runtime.Input().FirstTouch()->Phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(runtime.Input().FirstTouch()->Phase, TouchPhase::Ended);
    Step();
    EXPECT_FALSE(runtime.Input().FirstTouch());
    EXPECT_THAT(Take(), ElementsAre("down", "up", "tap"));
}

TEST_F(PointerTest, TellsWhetherTheFramesEventsReachedAHandler) {
    const Input& input = runtime.Input();
    Press(middle);
    EXPECT_TRUE(input.HasHandledThisFrame());
    Step(); // held still
    EXPECT_FALSE(input.HasHandledThisFrame());
    Release(middle);
    EXPECT_TRUE(input.HasHandledThisFrame());
    Tap({20, 20}); // on the panel, which has no handler
    EXPECT_FALSE(input.HasHandledThisFrame());
}

TEST_F(PointerTest, PausingOrLosingTheTargetEndsAPressWithoutATap) {
    Press(middle);
    runtime.SetPaused(true);
    runtime.SetPaused(false);
    // The pause has already ended the press, so this release adds neither a second "up" nor a tap.
    Release(middle);
    Step();
    EXPECT_THAT(Take(), ElementsAre("down", "up"));

    Press(middle);
    // The button goes with its panel, so nobody is left to be told of the release and "down"
    // stands alone.
    panel->Destroy();
    Release(middle);
    EXPECT_THAT(Take(), ElementsAre("down"));
}

TEST_F(PointerTest, EverySwitchLetsThePointerPass) {
    const auto nested = panel->AddComponent<Canvas>();
    // A canvas takes no pointer unless told to, so without this the face could not be hit even
    // with the other switches on.
    nested->SetTakesPointer(true);
    // Each function takes true for the state in which the face can be hit, which is why "ignored"
    // is turned round. The middle lies 50 from each edge of the face, so a padding of 60 on one
    // side shuts it out, and a scale of 0 leaves no area at all.
    const std::pair<const char*, std::function<void(bool)>> switches[] = {
        {"target", [&](bool on) { face->SetPointerTarget(on); }},
        {"active", [&](bool on) { panel->SetActive(on); }},
        {"ignored", [&](bool on) { panel->SetIgnoresPointer(!on); }},
        {"canvas drawn", [&](bool on) { nested->SetSwitchedOn(on); }},
        {"canvas hit", [&](bool on) { nested->SetTakesPointer(on); }},
        {"padding", [&](bool on) { face->SetHitPadding({on ? 0 : 60, 0, 0, 0}); }},
        {"scale", [&](bool on) { face->Transform().SetLocalScale(Vector3(on ? 1 : 0)); }}};

    // Each switch is turned back on before the next, so every miss is due to one switch alone.
    for (const auto& [name, set] : switches) {
        set(false);
        EXPECT_EQ(HitAt(middle), nullptr) << name;
        set(true);
        EXPECT_EQ(HitAt(middle), face.Get()) << name;
    }
}

TEST_F(PointerTest, HitsTheGraphicsThatAnObjectHoldsNowAndOnlyThose) {
    const Ref<Graphic> back = face->Owner().AddComponent<Graphic>();
    face->Destroy();
    Step();
    EXPECT_EQ(HitAt(middle), back.Get());

    back->Destroy();
    Step();
    EXPECT_EQ(HitAt(middle), nullptr);

    const Ref<Graphic> again = face->Owner().AddComponent<Graphic>();
    // No frame has run since the graphic was added: it can be hit at once.
    EXPECT_EQ(HitAt(middle), again.Get());

    // The object's graphic now belongs to this canvas, which does not take the pointer. When the
    // canvas is gone, the graphic belongs to the outer one again.
    const Ref<Canvas> nested = again->Owner().AddComponent<Canvas>();
    EXPECT_EQ(HitAt(middle), nullptr);
    nested->Destroy();
    Step();
    EXPECT_EQ(HitAt(middle), again.Get());
}

TEST_F(PointerTest, HitsTheTopmostGraphicWithinItsTurnedRectangleAndItsClip) {
    // Spans x from 100 to 300 and y from 145 to 155, across the face and 100 beyond the panel's
    // edge. Being the later child, it lies over the button.
    const auto cover = AddObject({100, 145, 200, 10}, panel.Get())->AddComponent<Graphic>();
    EXPECT_EQ(HitAt(middle), cover.Get());
    EXPECT_EQ(HitAt({250, 150}), cover.Get());

    panel->SetClips(true);
    // The point is on the cover but outside the panel, which ends at 200 and now clips what it
    // holds.
    EXPECT_EQ(HitAt({250, 150}), nullptr);

    // Turned about its centre (200, 150), the cover spans x from 195 to 205 and y from 50 to 250.
    // It leaves the middle to the face and still holds (198, 60), inside the panel's edge.
    cover->Transform().SetLocalEuler({0, 0, 90});
    EXPECT_EQ(HitAt(middle), face.Get());
    EXPECT_EQ(HitAt({198, 60}), cover.Get());
}

TEST_F(PointerTest, TriesTheCanvasOfTheLastCameraFirstAndNeverTheWorld) {
    const auto world = SceneObject::Create("world");
    // This camera has the highest order here, but its graphic is on no canvas and so must not be
    // hit.
    world->AddComponent<Camera>()->Order = 9;
    world->AddComponent<Graphic>();
    const auto overCamera = SceneObject::Create("overCamera")->AddComponent<Camera>();
    overCamera->Order = 6;
    overCamera->LayerMask = guiCamera->LayerMask;
    // The holder above the canvas's object lets the last check switch the canvas off from farther
    // up the tree.
    const auto overRoot = SceneObject::Create("overRoot", SceneObject::Create("holder").Get());
    overRoot->SetLayer(root->Layer());
    const auto overCanvas = overRoot->AddComponent<Canvas>();
    overCanvas->FitTo(*overCamera, 844);
    overCanvas->SetTakesPointer(true);
    const auto cover = AddObject({0, 0, 390, 844}, overRoot.Get())->AddComponent<Graphic>();

    EXPECT_EQ(HitAt(middle), cover.Get());
    // The order of the fixture's own camera lies between 4 and 6, so this puts the new canvas
    // under it. The change counts at once, without a frame in between.
    overCamera->Order = 4;
    EXPECT_EQ(HitAt(middle), face.Get());
    overCamera->Order = 6;
    overCamera->SetSwitchedOn(false);
    EXPECT_EQ(HitAt(middle), face.Get());
    overCamera->SetSwitchedOn(true);
    overRoot->Parent()->SetActive(false);
    EXPECT_EQ(HitAt(middle), face.Get());
}

TEST_F(PointerTest, KeysGoOnlyToARunningFocus) {
    // Nothing has the focus yet, so this text reaches nobody.
    Send(TypedText{"lost"});
    runtime.Input().SetKeyboardFocus(button.Get());
    Send(TypedText{"typed"});
    Send(Key::Enter);
    // The button keeps the focus but no longer runs, as its panel is inactive, so the second Enter
    // is not written.
    panel->SetActive(false);
    Send(Key::Enter);

    EXPECT_THAT(Take(), ElementsAre("typed", "key"));
}

} // namespace
} // namespace Quandrel::Engine
