#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/SignInReminder/SignInReminderModel.h"
#include "Quandrel.Games.Core/Security/AuthMessages.h"

namespace Quandrel::Games::Vtx::Screens::SignInReminder {

class SignInReminderView;

/// Notes that the reminder was shown, and closes it once the player has signed in.
class SignInReminderPresenter final : public Presenter<SignInReminderModel, SignInReminderView> {
public:
    void SignInWithAppleRequested() { SignIn(AuthProvider::Apple); }
    void SignInWithGoogleRequested() { SignIn(AuthProvider::Google); }

private:
    void OnBind() override;
    void SignIn(AuthProvider provider);
    void OnSignInComplete(bool success);
};

} // namespace Quandrel::Games::Vtx::Screens::SignInReminder
