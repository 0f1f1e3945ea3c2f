/*
 * Checks how a component ends and how its waits run, using a probe that records what happens to
 * it. Each test adds the probe to an object of its own, moves frames on by hand and counts how
 * many a promise needs. Disposal, deactivation and DestroyAllWaits are then told apart by which
 * promises stay pending and by what remains alive.
 */
#include "Engine/Support/EngineTest.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Games.Core.Engine/Components/PromiseExtensions.h"
#include "Quandrel.Games.Core.Engine/Components/QdBehaviour.h"

namespace Quandrel::Games {
namespace {

using testing::ElementsAre;

class Probe final : public QdBehaviour {
public:
    std::vector<std::string> Happenings;

private:
    void OnDispose() override { Happenings.emplace_back("OnDispose"); }
};

class QdBehaviourTest : public Engine::EngineTest {
protected:
    // Gives the number of frames until the promise resolves. A result of 100 is the cap and means
    // that it never did. The default step is an eighth of a second, exact in binary, so half a
    // second is four frames.
    int FramesUntil(const IPromise<>& promise, float deltaTime = 0.125f) {
        int frames = 0;
        for (; promise.IsPending() && frames < 100; ++frames) {
            Step(1, deltaTime);
        }
        return frames;
    }

    Ref<Engine::SceneObject> object = Engine::SceneObject::Create("probe");
    Ref<Probe> probe = object->AddComponent<Probe>();
};

TEST_F(QdBehaviourTest, DisposesOnceAfterItsMembersAndLeavesTheObject) {
    probe->Join([this] { probe->Happenings.emplace_back("member"); });
    probe->Join([this] { probe->Happenings.emplace_back("newer member"); });
    probe->AddDisposing([this] { probe->Happenings.emplace_back("handler"); });

    probe->Dispose();
    // The second call and the two helper calls below must add nothing to the record, whether given
    // a disposed component or null.
    probe->Dispose();
    Step();
    DisposeIfNotNull(probe);
    DisposeIfNotNull(nullptr);

    // Handlers run first, then the joined members from newest to oldest, and the component's own
    // hook last.
    EXPECT_THAT(probe->Happenings, ElementsAre("handler", "newer member", "member", "OnDispose"));
    EXPECT_THAT(object->Components(), testing::IsEmpty());
    EXPECT_TRUE(object->IsActiveInHierarchy());
}

TEST_F(QdBehaviourTest, IsDisposedWithItsObjectAtTheEndOfTheFrame) {
    object->Destroy();
    EXPECT_FALSE(probe->IsDisposed());

    Step();
    EXPECT_THAT(probe->Happenings, ElementsAre("OnDispose"));
}

TEST_F(QdBehaviourTest, WaitsNeverCountTheFrameOfTheCall) {
    EXPECT_EQ(FramesUntil(probe->Wait(0)), 1);
    EXPECT_EQ(FramesUntil(probe->Wait(-1)), 1);
    EXPECT_EQ(FramesUntil(probe->Wait(0.5f)), 4);
    // No frames to wait for means resolved at once, while a wait of zero or negative time still
    // takes one frame.
    EXPECT_EQ(FramesUntil(probe->WaitForFrames(0)), 0);
    EXPECT_EQ(FramesUntil(probe->WaitForFrames(3)), 3);
    // The second wait is asked for in the frame that resolves the first and does not count that
    // frame, so the two take two frames.
    EXPECT_EQ(FramesUntil(probe->WaitForNextFrame().Then([this] { return probe->WaitForNextFrame(); })), 2);
}

TEST_F(QdBehaviourTest, StoppedWaitsStayPendingAndFreeTheirHandlers) {
    const auto before = Object::LiveCount();
    {
        // The handler owns an object, so a stopped wait that kept its handler would show in the
        // live count.
        const IPromise<> destroyed = probe->Wait(0.1f).Then([held = Make<Scope>()] {});
        const IPromise<> routine = probe->StartCo([steps = 3]() mutable { return --steps > 0; });
        probe->DestroyAllWaits();
        // The routine needs three calls before it returns false; the first is made at once, so two
        // frames remain. Stopping the waits does not stop it.
        EXPECT_EQ(FramesUntil(routine), 2);

        const IPromise<> deactivated = probe->Wait(0.1f);
        object->SetActive(false);
        // Switching the object on again does not revive the old wait, but new waits work as usual.
        object->SetActive(true);
        EXPECT_EQ(FramesUntil(probe->Wait(0.5f)), 4);
        EXPECT_TRUE(destroyed.IsPending());
        EXPECT_TRUE(deactivated.IsPending());
    }
    Step();
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(QdBehaviourTest, StopsTheWaitsStillRunningAfterOthersHaveEnded) {
    // The waits end in an order different from that of their calls, so the record of running waits
    // has to drop the right one each time.
    const IPromise<> longest = probe->Wait(0.5f);
    const IPromise<> shorter = probe->Wait(0.25f);
    const IPromise<> first = probe->WaitForNextFrame();
    const IPromise<> started = probe->WaitForFrames(0);
    EXPECT_EQ(FramesUntil(first), 1);
    EXPECT_EQ(FramesUntil(shorter), 1);

    // A wait's handlers run once it is forgotten: stopping the others from there leaves it resolved.
    const IPromise<> last = probe->WaitForNextFrame().Then([this] { probe->DestroyAllWaits(); });
    EXPECT_EQ(FramesUntil(last), 1);
    // The wait was due in its fourth frame, but the handler stopped all waits in the third, so the
    // cap is reached.
    EXPECT_EQ(FramesUntil(longest), 100);
    EXPECT_TRUE(started.IsFulfilled());
}

TEST_F(QdBehaviourTest, ChainedWaitPassesTheValueButNoRejection) {
    const IPromise<int> seven = Promise<int>::Resolved(7);
    // With no time to wait, the resolved promise itself is returned, not a new one.
    EXPECT_EQ(PromiseExtensions::Wait(seven, probe, 0), seven);

    const IPromise<int> delayed = PromiseExtensions::Wait(seven, probe, 0.25f);
    const IPromise<> failed = PromiseExtensions::Wait(Promise<>::Rejected(QdException("no")), probe, 0.25f);
    EXPECT_EQ(FramesUntil(delayed.Then([] {})), 2);
    EXPECT_EQ(delayed.ResolvedValue(), 7);
    // The rejection is not passed along: the chained promise neither resolves nor fails.
    EXPECT_TRUE(failed.IsPending());
    EXPECT_EQ(FramesUntil(PromiseExtensions::StartCo(probe->WaitForNextFrame(), probe, [] { return false; })), 1);
}

TEST_F(QdBehaviourTest, ResolvesFromTheContainerOfItsCreation) {
    const auto provider = Make<LifetimeScopeProvider>();
    QdBehaviour::Initialise(provider);
    const Ref<Container> first = ContainerBuilder().Build();
    const Ref<Container> second = ContainerBuilder().Build();

    provider->SetScope(first);
    const auto early = object->AddComponent<Probe>();
    provider->SetScope(second);
    const auto late = object->AddComponent<Probe>();
    // Taking the provider away before resolving proves that each component remembered its
    // container when it was added. It also clears shared state for later tests.
    QdBehaviour::Initialise(nullptr);

    EXPECT_EQ(early->ResolveService<Container>(), first);
    EXPECT_EQ(late->ResolveService<Container>(), second);
}

} // namespace
} // namespace Quandrel::Games
