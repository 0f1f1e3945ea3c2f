#pragma once

#include "Application/IAnalytics.h"
#include "Game/Controllers/Bot/BotPlayerController.h"
#include "Game/Controllers/Human/HumanPlayerController.h"
#include "Presentation/Tutorial/Script/ITutorialView.h"
#include "Presentation/Tutorial/Script/TutorialState.h"

namespace Quandrel::Games::Vtx {

/// What all stages work with.
struct TutorialStateMachineContext {
    Ref<TutorialStateMachine> StateMachine;
    Ref<ITutorialView> View;
    Ref<Game::HumanPlayerController> P1Controller;
    Ref<Game::BotPlayerController> P2Controller;
    Ref<IAnalytics> Analytics;
    Action OnMatchCompleted;
};

/// The start of the script: serve with attack, serve with backspin, return a serve, smash a lob, and win a free point.
Ref<TutorialState> CreateFirstTutorialStage(TutorialStateMachineContext context);

} // namespace Quandrel::Games::Vtx
