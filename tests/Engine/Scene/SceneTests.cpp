#include "Engine/Support/EngineTest.h"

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
            std::exchange(InFrame, nullptr)();
        }
    }

    Journal& journal;
    std::string name;
};

class SceneTest : public EngineTest {
protected:
    ~SceneTest() override { runtime.Scene().Clear(); }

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
    EXPECT_THAT(Frame(0.02f), ElementsAre("a fixed", "a fixed", "a", "a late", "a end"));

    Step(60);
    EXPECT_EQ(std::ranges::count(journal, "a fixed"), 100);
}

TEST_F(SceneTest, ANewListenerWaitsForTheNextPassAndAFailingOneStopsNobody) {
    object->AddComponent<Recorder>(journal, "a")->InFrame = [this] {
        object->AddComponent<Recorder>(journal, "c");
        throw std::runtime_error("broken");
    };
    object->AddComponent<Recorder>(journal, "b");

    EXPECT_THAT(Frame(), ElementsAre("a", "b"));
    EXPECT_THAT(Frame(), ElementsAre("a", "b", "c"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(SceneTest, DeactivatingAnAncestorPausesHooksAndEndsRoutines) {
    const auto recorder = SceneObject::Create("child", object.Get())->AddComponent<Recorder>(journal, "a");
    int steps = 0;
    recorder->StartRoutine([&] { return ++steps > 0; });
    Frame();

    object->SetActive(false);
    EXPECT_EQ(recorder->StartRoutine([&] { return ++steps > 0; }), RoutineId::None);
    EXPECT_THAT(Frame(), ElementsAre());

    object->SetActive(true);
    EXPECT_THAT(Frame(), ElementsAre("a"));
    EXPECT_EQ(steps, 2);
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndFreesEverything) {
    const auto before = Object::LiveCount();
    {
        const auto doomed = SceneObject::Create("doomed", object.Get());
        const auto child = SceneObject::Create("child", doomed.Get());
        const auto rescued = SceneObject::Create("rescued", doomed.Get());
        doomed->AddComponent<Recorder>(journal, "parent")->InFrame = [&] {
            doomed->Destroy();
            rescued->SetParent(object.Get());
        };
        const auto held = child->AddComponent<Recorder>(journal, "child");

        EXPECT_THAT(Frame(), ElementsAre("parent", "parent destroyed", "child destroyed"));
        EXPECT_THAT(object->Children(), ElementsAre(rescued));
        EXPECT_TRUE(rescued->IsActiveInHierarchy());

        // What is still held can be used, to no effect.
        held->Transform().SetSizeDelta({1, 1});
        child->SetAsFirstSibling();
        child->AddComponent<Recorder>(journal, "late");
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

    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("a destroyed", "b destroyed", "d destroyed"));
    EXPECT_THAT(doomed->Children(), testing::IsEmpty());
    EXPECT_THAT(object->Children(), ElementsAre(children[2]));
    EXPECT_TRUE(children[2]->IsActiveInHierarchy());
}

TEST_F(SceneTest, OrdersSiblingsAndRefusesCycles) {
    const auto first = SceneObject::Create("first", object.Get());
    const auto second = SceneObject::Create("second", object.Get());
    const auto third = SceneObject::Create("third", object.Get());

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
    runtime.SetPaused(true);
    EXPECT_THAT(Frame(), ElementsAre("paused"));
    runtime.SetPaused(false);
    EXPECT_THAT(Frame(), ElementsAre("resumed", "a"));
}

} // namespace
} // namespace Quandrel::Engine
