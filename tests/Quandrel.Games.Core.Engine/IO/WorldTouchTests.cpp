/*
 * Sends touches through a camera to a prop in the world and compares the names of the events its
 * listener raises, in order. The fixture builds a container with the engine module, adds a
 * detector to the touch controller and hooks a recorder to each event. A test then plays a touch
 * phase by phase through Touch, and the events gather in one shared list. The cube covers 50 to
 * 150 pixels across, so 100 and 120 hit it while 200 and 300 miss.
 */
#include "Engine/Support/EngineTest.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Games.Core.Engine/IO/Touch/TouchController.h"
#include "Quandrel.Games.Core.Engine/Ioc/EngineModules.h"
#include "Quandrel.Games.Core.Engine/Props/Prop.h"
#include "Quandrel.Games.Core/Messaging/FrameMessages.h"

namespace Quandrel::Games {
namespace {

using Engine::TouchPhase;
using testing::ElementsAre;

/// A touchable unit cube at (1, 1, 5), where a hundred pixels make one unit.
class WorldTouchTest : public Engine::EngineTest {
protected:
    WorldTouchTest() {
        ContainerBuilder builder;
        builder.RegisterSingleton<Scope, IScope>(Ref<Scope>(scope));
        builder.RegisterSingleton<MessageBus>(bus);
        builder.RegisterModule<EngineGeneralModule>();
        container = builder.Build();
        // Ties the container to the scope, so both end together.
        scope->Join(container);
        container->Resolve<ILifetimeScopeStore>()->SetScope(container);
        QdBehaviour::Initialise(container->Resolve<ILifetimeScopeProvider>());

        container->Resolve<ITouchController>()->Add(scope, Make<TouchDetector>(guiCamera, 0.01f, LayerMask::AllLayers, 10));
        prop->AddComponent<Engine::Collider>();
        listener = prop->AddComponent<TouchListener>();
        Record(listener->Started(), "started");
        Record(listener->MovedInside(), "moved inside");
        Record(listener->MovedOutside(), "moved outside");
        Record(listener->StationaryInside(), "stationary");
        Record(listener->Ended(), "ended");
        Record(listener->EndedOutside(), "ended outside");
    }

    // The provider is static state that outlives the fixture, so it is cleared before the
    // container behind it goes.
    ~WorldTouchTest() override { QdBehaviour::Initialise(nullptr); }

    void Record(IEvent<TouchInfo>& event, const std::string& name) {
        event.Add(scope, [this, name] { reports.push_back(name); });
    }

    void Touch(TouchPhase phase, float x) {
        // Each phase gets a tick of its own, so two phases do not fall into the same frame.
        Send(Engine::Touch{phase, {x, 100}});
        bus->Broadcast(FrameTick{});
    }

    LocalScope scope;
    Ref<MessageBus> bus = Make<MessageBus>();
    Ref<Container> container;
    Ref<Prop> prop = EmptyProp::Create({.WorldPos = {1, 1, 5}});
    Ref<TouchListener> listener;
    std::vector<std::string> reports;
};

TEST_F(WorldTouchTest, FollowsAFingerOffThePropAndBack) {
    Touch(TouchPhase::Began, 100);
    // Switching the listener off does not break off a touch that has already begun.
    listener->TouchEnabled = false;
    for (const float x : {120.0f, 200.0f, 100.0f}) {
        Touch(TouchPhase::Moved, x);
    }
    Touch(TouchPhase::Ended, 200);

    // The move back to 100, where the touch began, is reported as stationary. Lifting the finger
    // outside raises both end events.
    EXPECT_THAT(reports, ElementsAre("started", "moved inside", "moved outside", "stationary", "ended", "ended outside"));
}

TEST_F(WorldTouchTest, ReportsNothingOfATouchThatBeganElsewhereOrWhileSwitchedOff) {
    // A touch belongs to what it hit when it began, so ending on the cube is not enough.
    Touch(TouchPhase::Began, 300);
    Touch(TouchPhase::Ended, 100);
    listener->TouchEnabled = false;
    Touch(TouchPhase::Began, 100);
    Touch(TouchPhase::Ended, 100);

    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(WorldTouchTest, ACancelledTouchAndARemovedListenerHearNoEnd) {
    Touch(TouchPhase::Began, 100);
    Touch(TouchPhase::Cancelled, 100);
    Touch(TouchPhase::Began, 100);
    // Removal takes effect in the middle of a touch, so the end that follows goes unheard.
    container->Resolve<ITouchController>()->Remove(listener);
    Touch(TouchPhase::Ended, 100);

    EXPECT_THAT(reports, ElementsAre("started", "started"));
}

} // namespace
} // namespace Quandrel::Games
