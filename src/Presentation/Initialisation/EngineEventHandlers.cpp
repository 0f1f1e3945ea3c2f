/*
 * Passes the engine's callbacks on to the message bus. The constructor asks for the three frame
 * phases and joins the pause handler to the component's own scope; from then on a callback is
 * turned into its message within the same call.
 */
#include "Presentation/Initialisation/EngineEventHandlers.h"

#include "Application/Messages/LifecycleMessages.h"
#include "Engine/Runtime.h"
#include "Quandrel.Games.Core/Messaging/FrameMessages.h"

#include <utility>

namespace Quandrel::Games::Vtx {

EngineEventHandlers::EngineEventHandlers(Ref<IFrameRateCalculator> frameRateCalculator, Ref<IMessageBus> messageBus)
    : frameRateCalculator(std::move(frameRateCalculator)), messageBus(std::move(messageBus)) {
    ListenTo(Engine::FramePhase::FixedStep);
    ListenTo(Engine::FramePhase::Frame);
    ListenTo(Engine::FramePhase::LateFrame);
    Engine::Runtime::Current().PauseChanged().Add(subscriptions, {this, &EngineEventHandlers::OnPauseChanged});
}

void EngineEventHandlers::OnFixedStep(float deltaTime) {
    messageBus->Broadcast(FixedStepTick{deltaTime});
}

void EngineEventHandlers::OnFrame(float deltaTime) {
    // Ticked before the broadcast, so that handlers of FrameTick find this frame already counted.
    frameRateCalculator->Tick(deltaTime);
    messageBus->Broadcast(FrameTick{deltaTime});
    // A frame whose count is 200 sends both messages, FrameTick first; one at 201 sends just
    // FrameTick.
    if (Engine::Scene::Current().FrameCount() % 100 == 0) {
        messageBus->Broadcast(FrameTick100{});
    }
}

void EngineEventHandlers::OnLateFrame(float deltaTime) {
    messageBus->Broadcast(LateFrameTick{deltaTime});
}

void EngineEventHandlers::OnPauseChanged(bool isPaused) {
    if (isPaused) {
        messageBus->Broadcast(AppPaused{});
    } else {
        messageBus->Broadcast(AppResumed{});
    }
}

} // namespace Quandrel::Games::Vtx
