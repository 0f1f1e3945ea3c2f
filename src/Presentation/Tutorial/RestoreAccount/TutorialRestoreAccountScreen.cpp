/*
 * Creates the flow screen for restoring an account and starts the sign-in on it with the caller's
 * provider and handlers.
 */
#include "Presentation/Tutorial/RestoreAccount/TutorialRestoreAccountScreen.h"

#include "Presentation/Screens/Account/SignInScreen.h"
#include "Presentation/Tutorial/RestoreAccount/TutorialRestoreAccountPresenter.h"

namespace Quandrel::Games::Vtx::Screens::RestoreAccount {

class TutorialRestoreAccountScreen final : public Account::SignInScreen<TutorialRestoreAccountView> {};

const ScreenRegistration<TutorialRestoreAccountScreen> Registration;

Task<> SignIn(Ref<ScreenManager> screenManager, AuthProvider provider, Account::SignInHandlers handlers) {
    const auto screen = co_await Account::CreateFlowScreen<TutorialRestoreAccountScreen>(screenManager);
    // Not awaited, so this task ends while the sign-in goes on; SurfaceErrors takes over its
    // failures, since no caller holds that task.
    screen->SignInAsync(provider, handlers).SurfaceErrors();
}

} // namespace Quandrel::Games::Vtx::Screens::RestoreAccount
