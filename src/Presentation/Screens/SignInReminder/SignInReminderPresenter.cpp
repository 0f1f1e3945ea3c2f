/*
 * Records on binding that the reminder was shown, then signs in with the provider whose button was
 * tapped. Touch input goes off at the tap; a successful sign-in closes the popup, and an
 * unsuccessful one turns input on again.
 */
#include "Presentation/Screens/SignInReminder/SignInReminderPresenter.h"

#include "Application/UseCases/AnnouncementsShown.h"
#include "Presentation/Screens/Account_SignIn/Account_SignInScreen.h"
#include "Presentation/Screens/SignInReminder/SignInReminderView.h"

namespace Quandrel::Games::Vtx::Screens::SignInReminder {

void SignInReminderPresenter::OnBind() {
    Use<AppShowedSignInReminderHsa>()->Execute();
}

void SignInReminderPresenter::SignIn(AuthProvider provider) {
    // Comes before the asynchronous call, so that a second tap can't start another sign-in
    // meanwhile.
    DisableTouchInput();
    TryAsync([this, provider] {
        return Account_SignIn::SignIn(ScreenManager(), provider,
                                      {.OnComplete = {this, &SignInReminderPresenter::OnSignInComplete},
                                       .OnError = {this, &SignInReminderPresenter::RestartAppOnError}});
    });
}

void SignInReminderPresenter::OnSignInComplete(bool success) {
    if (success) {
        view->Close();
    } else {
        // The popup stays open here, so the player can try again or close it.
        EnableTouchInput();
    }
}

} // namespace Quandrel::Games::Vtx::Screens::SignInReminder
