/*
 * Fills the popup with the sign-in prompt from the account screens and wires its buttons: a
 * provider's button goes to the presenter, which starts the restore, while the close button acts
 * on the view directly.
 */
#include "Presentation/Screens/TutorialSignIn/TutorialSignInView.h"

#include "Presentation/Screens/Account/SignInPrompt.h"
#include "Presentation/Screens/TutorialSignIn/TutorialSignInPresenter.h"

namespace Quandrel::Games::Vtx::Screens::TutorialSignIn {

void TutorialSignInView::Build() {
    // The popup takes the prompt's own size so that the two fit, and goes without the usual
    // containers because the prompt is parented to the view itself.
    BuildPopup({.Size = Account::SignInPrompt::PopupSize, .CreateContainers = false});
    Account::SignInPrompt::Create({.Parent = this,
                                   .IsApplePlatform = model->IsApplePlatform,
                                   .Language = model->SelectedLocale,
                                   .TitleT9nId = "screens.tutorialSignIn.title",
                                   .SubtitleT9nId = "screens.tutorialSignIn.subtitle",
                                   .OnApple = {presenter, &TutorialSignInPresenter::SignInWithAppleRequested},
                                   .OnGoogle = {presenter, &TutorialSignInPresenter::SignInWithGoogleRequested},
                                   .OnClose = {this, &VtxView::Close}});
}

} // namespace Quandrel::Games::Vtx::Screens::TutorialSignIn
