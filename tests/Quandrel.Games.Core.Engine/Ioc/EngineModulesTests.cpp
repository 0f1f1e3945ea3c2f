/*
 * Resolves services from the real engine modules and checks how they behave once wired together.
 * The fixture registers the scope and message bus that the modules build on, then joins the
 * container to the scope. Disposing the scope therefore ends the services too, which one test uses
 * to silence its handlers.
 */
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Games.Core.Engine/Diagnostics/FrameRateCalculator.h"
#include "Quandrel.Games.Core.Engine/IO/PackedFilesReader.h"
#include "Quandrel.Games.Core.Engine/IO/Sharing.h"
#include "Quandrel.Games.Core.Engine/Ioc/EngineModules.h"
#include "Quandrel.Games.Core.Engine/Threading/MainThreadMarshaller.h"
#include "Quandrel.Games.Core/Messaging/FrameMessages.h"

#include <gmock/gmock.h>

namespace Quandrel::Games {
namespace {

class EngineModulesTest : public testing::Test {
protected:
    EngineModulesTest() {
        ContainerBuilder builder;
        builder.RegisterSingleton<Scope, IScope>(Ref<Scope>(scope));
        builder.RegisterSingleton<MessageBus>(bus);
        builder.RegisterModule<DiagnosticsModule>();
        builder.RegisterModule<EngineGeneralModule>();
        builder.RegisterModule<DeviceModule>();
        container = builder.Build();
        scope->Join(container);
    }

    ~EngineModulesTest() override {
        // A test may have disposed the scope already, so a second call has to be harmless. The
        // drain comes after it, to deal with what the disposal left behind.
        scope->Dispose();
        Object::Drain();
    }

    LocalScope scope;
    Ref<MessageBus> bus = Make<MessageBus>();
    Ref<Container> container;
};

TEST_F(EngineModulesTest, TheFrameRateAveragesThirtyFramesAndSurvivesOneOfNoLength) {
    const auto calculator = container->Resolve<IFrameRateCalculator>();
    // The sum is divided by thirty even before thirty frames have come: 60 / 30 = 2. A frame of no
    // length adds 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(calculator->Tick(1.0f / 60), 2);
    EXPECT_FLOAT_EQ(calculator->Tick(0), 2);

    for (int frame = 0; frame < 30; ++frame) {
        calculator->Tick(1.0f / 60);
    }
    // The provider reads what the calculator was fed, so the two share their state.
    EXPECT_FLOAT_EQ(container->Resolve<IFrameRateProvider>()->Get(), 60);
}

TEST_F(EngineModulesTest, TheMarshallerRunsItsHandlersEveryFrameAndChangesApplyFromTheNext) {
    const auto marshaller = container->Resolve<MainThreadMarshaller<FrameTick>>();
    std::string calls;
    // Kept in a variable because the removal has to name the same action that was added.
    const Action second = [&] { calls += '2'; };
    marshaller->AddMarshall([&] {
        calls += '1';
        marshaller->RemoveMarshall(second);
    });
    marshaller->AddMarshall(second);

    bus->Broadcast(FrameTick{});
    bus->Broadcast(FrameTick{});
    scope->Dispose();
    bus->Broadcast(FrameTick{});

    // The first frame still runs the removed handler and gives 12, the second adds 1, and the
    // third comes after the disposal and adds nothing.
    EXPECT_EQ(calls, "121");
}

TEST_F(EngineModulesTest, PackedFilesAreTheResourcesAndSharingEndsAtOnce) {
    const auto reader = container->Resolve<IPackedFilesReader>();
    EXPECT_FALSE(reader->Read("Shaders/Plain.glsl").empty());
    EXPECT_THROW(reader->Read("Absent"), std::filesystem::filesystem_error);
    // The promise is fulfilled on return, without a frame passing.
    EXPECT_TRUE(container->Resolve<ISharingAdapter>()->ShareFile("picture.png").IsFulfilled());
}

} // namespace
} // namespace Quandrel::Games
