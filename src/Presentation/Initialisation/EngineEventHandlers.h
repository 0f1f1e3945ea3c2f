/*
 * Declares a scene component whose phase overrides the engine calls directly, while the pause
 * handler is reached through a subscription held in a scope.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Quandrel.Core/Lifetime/Scope.h"
#include "Quandrel.Games.Core.Engine/Diagnostics/FrameRateCalculator.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx {

/// Turns the engine's fixed steps, frames and pauses into messages on the bus.
class EngineEventHandlers final : public Engine::Component {
public:
    EngineEventHandlers(Ref<IFrameRateCalculator> frameRateCalculator, Ref<IMessageBus> messageBus);

private:
    void OnFixedStep(float deltaTime) override;
    void OnFrame(float deltaTime) override;
    void OnLateFrame(float deltaTime) override;
    // The pause subscription holds a plain pointer to this component, so it has to end here,
    // before the object goes.
    void OnDestroy() override { subscriptions->Dispose(); }
    void OnPauseChanged(bool isPaused);

    Ref<IFrameRateCalculator> frameRateCalculator;
    Ref<IMessageBus> messageBus;
    Ref<Scope> subscriptions = Make<Scope>();
};

} // namespace Quandrel::Games::Vtx
