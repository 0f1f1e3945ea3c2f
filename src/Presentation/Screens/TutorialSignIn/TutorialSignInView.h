#pragma once

#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/TutorialSignIn/TutorialSignInModel.h"

namespace Quandrel::Games::Vtx::Screens::TutorialSignIn {

class TutorialSignInPresenter;

/// Offers a returning player the providers to restore their progress from.
class TutorialSignInView final : public PopupViewOf<TutorialSignInModel, TutorialSignInPresenter> {
    void Build() override;
};

} // namespace Quandrel::Games::Vtx::Screens::TutorialSignIn
