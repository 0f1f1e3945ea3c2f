#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/TutorialSignIn/TutorialSignInModel.h"
#include "Quandrel.Games.Core/Security/AuthMessages.h"

namespace Quandrel::Games::Vtx::Screens::TutorialSignIn {

class TutorialSignInView;

/// Tries to restore the player's profile, and closes the popup however that ends.
class TutorialSignInPresenter final : public Presenter<TutorialSignInModel, TutorialSignInView> {
public:
    void SignInWithAppleRequested() { SignIn(AuthProvider::Apple); }
    void SignInWithGoogleRequested() { SignIn(AuthProvider::Google); }

private:
    void SignIn(AuthProvider provider);
};

} // namespace Quandrel::Games::Vtx::Screens::TutorialSignIn
