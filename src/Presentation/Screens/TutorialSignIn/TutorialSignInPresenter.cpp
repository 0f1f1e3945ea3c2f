/*
 * Restores the player's account through the tapped provider with touch input locked; completion
 * closes the popup, and an error goes to RestartAppOnError.
 */
#include "Presentation/Screens/TutorialSignIn/TutorialSignInPresenter.h"

#include "Presentation/Screens/TutorialSignIn/TutorialSignInView.h"
#include "Presentation/Tutorial/RestoreAccount/TutorialRestoreAccountScreen.h"

namespace Quandrel::Games::Vtx::Screens::TutorialSignIn {

void TutorialSignInPresenter::SignIn(AuthProvider provider) {
    DisableTouchInput();
    // `provider` is captured by value, so the work does not depend on this call's parameter.
    TryAsync([this, provider] {
        return RestoreAccount::SignIn(
            ScreenManager(), provider,
            {.OnComplete = {view, &VtxView::Close}, .OnError = {this, &TutorialSignInPresenter::RestartAppOnError}});
    });
}

} // namespace Quandrel::Games::Vtx::Screens::TutorialSignIn
