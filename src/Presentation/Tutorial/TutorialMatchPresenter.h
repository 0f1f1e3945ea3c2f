#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Tutorial/Script/TutorialMatchController.h"
#include "Presentation/Tutorial/TutorialModel.h"

namespace Quandrel::Games::Vtx::Screens::Matchmaking {
struct MatchmakingModel;
} // namespace Quandrel::Games::Vtx::Screens::Matchmaking

namespace Quandrel::Games::Vtx {

class TutorialMatchView;

/// Sets the match against the coach going, and leads on from it.
class TutorialMatchPresenter final : public Presenter<TutorialModel, TutorialMatchView> {
public:
    void StartMatch();
    void SignInRequested();

private:
    void OnViewBuilt() override;
    void OnMatchCompleted();
    void Leave();
    /// The first real match's search, made once the wipe has begun to close.
    Screens::Matchmaking::MatchmakingModel OnboardingMatchmakingModel() const;

    Ref<TutorialMatchController> controller;
};

} // namespace Quandrel::Games::Vtx
