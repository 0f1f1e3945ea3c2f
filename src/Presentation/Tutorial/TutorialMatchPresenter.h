#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Tutorial/Script/TutorialMatchController.h"
#include "Presentation/Tutorial/TutorialModel.h"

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

    Ref<TutorialMatchController> controller;
};

} // namespace Quandrel::Games::Vtx
