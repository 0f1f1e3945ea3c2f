/*
 * Checks the life of objects and components in a scene, from the phases of a frame to deferred
 * destruction, lookup by type and pausing. A Recorder writes into a journal shared with its test
 * when its hooks run, and Frame steps the engine once and hands that journal over, so a test can
 * compare the exact order of calls. One-shot callbacks on the Recorder change the scene from
 * inside a hook, while the engine is at work on it. Tests about freeing compare the count of live
 * objects before and after a block that holds the references.
 */
#include "Engine/Support/EngineTest.h"
#include "Engine/Support/Pictures.h"

namespace Quandrel::Engine {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

class Recorder final : public Component {
public:
    Recorder(Journal& journal, std::string name, std::initializer_list<FramePhase> phases = {FramePhase::Frame})
        : journal(journal), name(std::move(name)) {
        for (const FramePhase phase : phases) {
            ListenTo(phase);
        }
    }

    std::function<void()> InFrame;
    std::function<void()> WhenDestroyed;

private:
    void OnFixedStep(float) override { journal.push_back(name + " fixed"); }
    void OnLateFrame(float) override { journal.push_back(name + " late"); }
    void OnEndOfFrame() override { journal.push_back(name + " end"); }
    void OnDestroy() override {
        journal.push_back(name + " destroyed");
        if (WhenDestroyed) {
            std::exchange(WhenDestroyed, nullptr)();
        }
    }
    void OnFrame(float) override {
        journal.push_back(name);
        if (InFrame) {
            // The member is already empty when the callback runs, so one that throws fails in a
            // single frame and the next frame is an ordinary one.
            std::exchange(InFrame, nullptr)();
        }
    }

    Journal& journal;
    std::string name;
};

// Kinds of component whose interfaces lie at different places from their component part: after a base with members, and
// behind a virtual base.
struct IBadge : virtual Object {
    virtual int Number() const = 0;
};
struct ILabel {
    virtual ~ILabel() = default;
    virtual std::string Text() const = 0;
};
struct Padding {
    std::int64_t Filler[3]{};
};
// Component, ILabel and IBadge are sibling bases, so getting from a Component pointer to either
// interface takes a cast worked out from the real type at run time. Tag has an ILabel too but
// another layout, so an offset found for one kind is no use for the other.
struct Badge final : Padding, Component, ILabel, IBadge {
    explicit Badge(int number) : number(number) {}
    int Number() const override { return number; }
    std::string Text() const override { return std::to_string(number); }
    int number;
};
struct Tag final : Component, ILabel {
    explicit Tag(std::string text) : text(std::move(text)) {}
    std::string Text() const override { return text; }
    std::string text;
};

class SceneTest : public EngineTest {
protected:
    // Runs before the journal and the base fixture are torn down, so destroy hooks can still write
    // their entries and errors raised here still reach the fixture's check.
    ~SceneTest() override { runtime.Scene().Clear(); }

    // Returns everything written since the journal was last emptied, including entries made before
    // the step, and leaves it empty. The default of 0.01 s is as long as one fixed step.
    Journal Frame(float deltaTime = 0.01f) {
        Step(1, deltaTime);
        return std::exchange(journal, {});
    }

    Journal journal;
    Ref<SceneObject> object = SceneObject::Create("object");
};

TEST_F(SceneTest, RunsThePhasesInOrderWithAHundredFixedStepsASecond) {
    object->AddComponent<Recorder>(
        journal, "a",
        std::initializer_list{FramePhase::EndOfFrame, FramePhase::LateFrame, FramePhase::Frame, FramePhase::FixedStep});
    // At 100 steps a second, 0.02 s holds two fixed steps, and both come before the frame hook.
    EXPECT_THAT(Frame(0.02f), ElementsAre("a fixed", "a fixed", "a", "a late", "a end"));

    // Sixty frames share 100 fixed steps, which is no whole number a frame, so time left over in
    // one frame has to carry into the next.
    Step(60);
    EXPECT_EQ(std::ranges::count(journal, "a fixed"), 100);
}

TEST_F(SceneTest, ANewListenerWaitsForTheNextPassAndAFailingOneStopsNobody) {
    object->AddComponent<Recorder>(journal, "a")->InFrame = [this] {
        object->AddComponent<Recorder>(journal, "c");
        throw std::runtime_error("broken");
    };
    object->AddComponent<Recorder>(journal, "b");

    // c joined during this pass and waits, while b still runs after a has failed.
    EXPECT_THAT(Frame(), ElementsAre("a", "b"));
    EXPECT_THAT(Frame(), ElementsAre("a", "b", "c"));
    // There is one error although a ran twice, as its callback was used up the first time. Taking
    // it empties the fixture's list, which would otherwise fail the test at its end.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(SceneTest, DeactivatingAnAncestorPausesHooksAndEndsRoutines) {
    const auto recorder = SceneObject::Create("child", object.Get())->AddComponent<Recorder>(journal, "a");
    int steps = 0;
    recorder->StartRoutine([&] { return ++steps > 0; });
    Frame();

    object->SetActive(false);
    // Starting under an inactive ancestor is refused with None, though the recorder's own object
    // was not switched off itself.
    EXPECT_EQ(recorder->StartRoutine([&] { return ++steps > 0; }), RoutineId::None);
    EXPECT_THAT(Frame(), ElementsAre());

    object->SetActive(true);
    EXPECT_THAT(Frame(), ElementsAre("a"));
    // Activation brings back the hook but not the routine: had either routine run in the last
    // frame, the count would be higher.
    EXPECT_EQ(steps, 2);
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndFreesEverything) {
    const auto before = Object::LiveCount();
    {
        const auto doomed = SceneObject::Create("doomed", object.Get());
        const auto child = SceneObject::Create("child", doomed.Get());
        const auto rescued = SceneObject::Create("rescued", doomed.Get());
        // Runs in the middle of the frame: doomed is marked first, and rescued still gets out
        // because the marked tree is finished only at the end of the frame.
        doomed->AddComponent<Recorder>(journal, "parent")->InFrame = [&] {
            doomed->Destroy();
            rescued->SetParent(object.Get());
        };
        const auto held = child->AddComponent<Recorder>(journal, "child");

        // There is no plain "child" entry: once doomed is destroyed, the frame hooks below it are
        // skipped in that same frame. At the end, an object's own components finish before those
        // of its children.
        EXPECT_THAT(Frame(), ElementsAre("parent", "parent destroyed", "child destroyed"));
        EXPECT_THAT(object->Children(), ElementsAre(rescued));
        EXPECT_TRUE(rescued->IsActiveInHierarchy());

        // What is still held can be used, to no effect.
        held->Transform().SetSizeDelta({1, 1});
        child->SetAsFirstSibling();
        child->AddComponent<Recorder>(journal, "late");
        // Takes rescued away from object, which would otherwise go on holding it and leave the
        // count below too high.
        rescued->SetParent(child.Get());
        EXPECT_THAT(Frame(), ElementsAre("late destroyed"));
    }
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(SceneTest, ChildrenFinishFrontToBackAndOneMovedAwayMeanwhileStays) {
    const auto doomed = SceneObject::Create("doomed", object.Get());
    std::vector<Ref<SceneObject>> children;
    for (const char* name : {"a", "b", "c", "d"}) {
        children.push_back(SceneObject::Create(name, doomed.Get()));
        children.back()->AddComponent<Recorder>(journal, name);
    }
    children[1]->GetComponent<Recorder>()->WhenDestroyed = [&] { children[2]->SetParent(object.Get()); };

    doomed->Destroy();
    Step(1, 0.01f);

    // c left while b was finishing, and the gap must not make the walk skip d. No frame entries
    // appear, as doomed was destroyed before the frame began.
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("a destroyed", "b destroyed", "d destroyed"));
    EXPECT_THAT(doomed->Children(), testing::IsEmpty());
    EXPECT_THAT(object->Children(), ElementsAre(children[2]));
    EXPECT_TRUE(children[2]->IsActiveInHierarchy());
}

TEST_F(SceneTest, ComponentsFinishInOrderWithThoseAddedOrDestroyedMeanwhileAndAllAreFreed) {
    const auto before = Object::LiveCount();
    {
        const auto doomed = SceneObject::Create("doomed", object.Get());
        SceneObject::Create("child", doomed.Get())->AddComponent<Recorder>(journal, "child");
        std::vector<Ref<Recorder>> recorders;
        for (const char* name : {"a", "b", "c", "d"}) {
            recorders.push_back(doomed->AddComponent<Recorder>(journal, name));
        }
        const Recorder* seenByB = nullptr;
        // While a finishes, d is destroyed on its own and another component joins. d must still
        // finish once and in its place, with the newcomer after it.
        recorders[0]->WhenDestroyed = [&] {
            recorders[3]->Destroy();
            doomed->AddComponent<Recorder>(journal, "added");
        };
        recorders[1]->WhenDestroyed = [&] { seenByB = doomed->GetComponent<Recorder>(); };

        doomed->Destroy();
        EXPECT_THAT(Frame(), ElementsAre("a destroyed", "b destroyed", "c destroyed", "d destroyed", "added destroyed",
                                         "child destroyed"));
        // The first not yet finished nor destroyed was still there to be found.
        EXPECT_EQ(seenByB, recorders[2].Get());
        EXPECT_THAT(doomed->Components(), testing::IsEmpty());
        EXPECT_THAT(object->Children(), testing::IsEmpty());
    }
    Step(1, 0.01f);
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(SceneTest, ATornDownScreenEndsWholeInItsFrameAndIsLetGoOfOverTheFramesAfter) {
    const auto before = Object::LiveCount();
    {
        // A screen's worth of rows, more than a frame lets go of.
        constexpr int Rows = 1000;
        const auto doomed = SceneObject::Create("doomed", object.Get());
        for (int row = 0; row < Rows; ++row) {
            SceneObject::Create("row", doomed.Get())->AddComponent<Recorder>(journal, "row");
        }
        // Watches the row at the back, to see an object that has ended but still keeps its
        // component for a while.
        const Ref<SceneObject> last = doomed->Children().back();

        doomed->Destroy();
        EXPECT_EQ(std::ranges::count(Frame(), "row destroyed"), Rows);
        EXPECT_THAT(object->Children(), testing::IsEmpty());
        EXPECT_FALSE(last->IsActiveInHierarchy());
        EXPECT_THAT(last->Components(), testing::SizeIs(1));

        // What comes to an ended object ends in its own frame, and nothing already ended runs again.
        last->AddComponent<Recorder>(journal, "late");
        EXPECT_THAT(Frame(), ElementsAre("late destroyed"));
        Step(60);
        EXPECT_THAT(journal, testing::IsEmpty());
        EXPECT_THAT(last->Components(), testing::IsEmpty());
        EXPECT_THAT(doomed->Children(), testing::IsEmpty());
    }
    Step(120);
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(SceneTest, KeepsItsGraphicsInTheOrderOfItsComponentsAsTheyComeAndGo) {
    // Reads the graphics by index and again by walking the components, and expects the same
    // pointers in the same order, so each call also checks one list against the other.
    const auto graphicsOf = [](const SceneObject& held) {
        std::vector<const Graphic*> graphics;
        for (std::size_t i = 0; i < held.GraphicCount(); ++i) {
            graphics.push_back(&held.GraphicAt(i));
        }
        std::vector<const Graphic*> amongComponents;
        for (const Ref<Component>& component : held.Components()) {
            if (const Graphic* const graphic = component->AsGraphic()) {
                amongComponents.push_back(graphic);
            }
        }
        EXPECT_EQ(graphics, amongComponents);
        EXPECT_EQ(held.HoldsGraphics(), !graphics.empty());
        return graphics;
    };
    // The tags make a graphic's place among the components differ from its place among the
    // graphics: first is component 1 but graphic 0.
    object->AddComponent<Tag>("before");
    const auto first = object->AddComponent<QuadGraphic>(nullptr);
    object->AddComponent<Tag>("between");
    const auto second = object->AddComponent<QuadGraphic>(nullptr);
    const auto third = object->AddComponent<QuadGraphic>(nullptr);
    EXPECT_THAT(graphicsOf(*object), ElementsAre(first.Get(), second.Get(), third.Get()));

    first->Destroy();
    // Until it has finished, a destroyed graphic is still among them, as it is among the components.
    EXPECT_THAT(graphicsOf(*object), ElementsAre(first.Get(), second.Get(), third.Get()));
    Frame();
    EXPECT_THAT(graphicsOf(*object), ElementsAre(second.Get(), third.Get()));

    third->Destroy();
    Frame();
    const auto fourth = object->AddComponent<QuadGraphic>(nullptr);
    EXPECT_THAT(graphicsOf(*object), ElementsAre(second.Get(), fourth.Get()));

    second->Destroy();
    fourth->Destroy();
    Frame();
    EXPECT_THAT(graphicsOf(*object), testing::IsEmpty());
    const auto fifth = object->AddComponent<QuadGraphic>(nullptr);
    EXPECT_THAT(graphicsOf(*object), ElementsAre(fifth.Get()));
}

TEST_F(SceneTest, AComponentThatDrawsNothingComesAndGoesWithoutTouchingItsObjectAndAGraphicTouchesItAndItsAncestors) {
    const auto child = SceneObject::Create("child", object.Get());
    Ref<Tag> tag;
    Ref<QuadGraphic> graphic;
    // The rows depend on their order: the first fills tag for the next two, the fourth fills
    // graphic for the last two. Rows that destroy also run a frame, since a component leaves its
    // object at the end of one.
    const std::tuple<const char*, std::function<void()>, bool> changes[] = {
        {"a tag added", [&] { tag = child->AddComponent<Tag>("tag"); }, false},
        {"the tag switched off", [&] { tag->SetSwitchedOn(false); }, false},
        {"the tag destroyed",
         [&] {
             tag->Destroy();
             Frame();
         },
         false},
        {"a graphic added", [&] { graphic = child->AddComponent<QuadGraphic>(nullptr); }, true},
        {"the graphic switched off", [&] { graphic->SetSwitchedOn(false); }, true},
        {"the graphic destroyed",
         [&] {
             graphic->Destroy();
             Frame();
         },
         true},
    };
    for (const auto& [change, make, touches] : changes) {
        // A fresh era for each row keeps the touches of one change out of the verdict on the next.
        const std::uint32_t era = SceneObject::BeginTouches();
        make();
        EXPECT_EQ(child->IsUntouchedSince(era), !touches) << change;
        EXPECT_EQ(object->IsUntouchedSince(era), !touches) << change << ", seen from above";
    }
}

TEST_F(SceneTest, FindsEachComponentByAnyOfItsTypesAsADynamicCastWould) {
    const Ref<SceneObject> other = SceneObject::Create("other");
    const Ref<Tag> tag = object->AddComponent<Tag>("tag");
    const Ref<Badge> badge = object->AddComponent<Badge>(7);
    const Ref<Badge> otherBadge = other->AddComponent<Badge>(8);

    // Asked again and again, and of two objects of one kind, each answer is that object's own part.
    for (int round = 0; round < 3; ++round) {
        for (const auto& [owner, number] : {std::pair{object, 7}, std::pair{other, 8}}) {
            Component* const component = owner->GetComponent<Badge>();
            ASSERT_NE(component, nullptr);
            // Compares addresses, so an answer that is not null but points at the wrong part of
            // the object fails too.
            EXPECT_EQ(component->As<IBadge>(), dynamic_cast<IBadge*>(component));
            EXPECT_EQ(component->As<ILabel>(), dynamic_cast<ILabel*>(component));
            EXPECT_EQ(owner->GetComponent<IBadge>()->Number(), number);
            EXPECT_EQ(component->As<Tag>(), nullptr);
            EXPECT_EQ(component->As<Object>(), static_cast<Object*>(component));
        }
        EXPECT_EQ(object->GetComponent<ILabel>()->Text(), "tag");
        EXPECT_EQ(other->GetComponent<ILabel>()->Text(), "8");
        EXPECT_EQ(other->GetComponent<Tag>(), nullptr);
        EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    }

    // A destroyed component is passed over at once, before it leaves the list.
    tag->Destroy();
    // No frame has run since, yet the search already goes on to the badge, whose number is 7.
    EXPECT_EQ(object->GetComponent<ILabel>()->Text(), "7");
    EXPECT_EQ(object->GetComponent<Tag>(), nullptr);
    // other has no parent, so the search has to begin with the object itself.
    EXPECT_EQ(other->GetComponentInAncestors<IBadge>(), static_cast<IBadge*>(otherBadge.Get()));
    EXPECT_EQ(badge->As<Component>(), badge.Get());
}

TEST_F(SceneTest, OrdersSiblingsAndRefusesCycles) {
    const auto first = SceneObject::Create("first", object.Get());
    const auto second = SceneObject::Create("second", object.Get());
    const auto third = SceneObject::Create("third", object.Get());

    // From first, second, third this makes first, third, second. The index 99 lies past the end
    // and puts first last, which leaves third, second, first.
    third->SetSiblingIndex(1);
    first->SetSiblingIndex(99);

    EXPECT_THAT(object->Children(), ElementsAre(third, second, first));
    EXPECT_EQ(second->SiblingIndex(), 1);
    EXPECT_EQ(second->Path(), "/object/second");
    EXPECT_THROW(object->SetParent(first.Get()), std::invalid_argument);
}

TEST_F(SceneTest, APausedRuntimeSaysSoAndStandsStill) {
    const LocalScope scope;
    runtime.PauseChanged().Add(scope, [this](bool paused) { journal.emplace_back(paused ? "paused" : "resumed"); });
    object->AddComponent<Recorder>(journal, "a");

    runtime.SetPaused(true);
    // Sets what is already set, so the listener is not called again and the journal gets one
    // "paused".
    runtime.SetPaused(true);
    EXPECT_THAT(Frame(), ElementsAre("paused"));
    runtime.SetPaused(false);
    EXPECT_THAT(Frame(), ElementsAre("resumed", "a"));
}

} // namespace
} // namespace Quandrel::Engine
