/*
 * Registers the sign-in screen, and starts a sign-in on one made for the flow.
 */
#include "Presentation/Screens/Account_SignIn/Account_SignInScreen.h"

#include "Presentation/Screens/Account/SignInScreen.h"
#include "Presentation/Screens/Account_SignIn/Account_SignInPresenter.h"

namespace Quandrel::Games::Vtx::Screens::Account_SignIn {

class Account_SignInScreen final : public Account::SignInScreen<Account_SignInView> {};

const ScreenRegistration<Account_SignInScreen> Registration;

Task<> SignIn(Ref<ScreenManager> screenManager, AuthProvider provider, Account::SignInHandlers handlers) {
    const auto screen = co_await Account::CreateFlowScreen<Account_SignInScreen>(screenManager);
    // Not awaited, so SignIn ends while the sign-in may still be running; its errors go to
    // SurfaceErrors instead of the caller.
    screen->SignInAsync(provider, handlers).SurfaceErrors();
}

} // namespace Quandrel::Games::Vtx::Screens::Account_SignIn
