/*
 * Defines the disconnection's screen and the function that creates it and runs it for one
 * provider.
 */
#include "Presentation/Screens/Account_Disconnect/Account_DisconnectScreen.h"

#include "Presentation/Screens/Account/AccountFlowScreen.h"
#include "Presentation/Screens/Account_Disconnect/Account_DisconnectPresenter.h"

namespace Quandrel::Games::Vtx::Screens::Account_Disconnect {

class Account_DisconnectScreen final : public Account::AccountFlowScreen<Account_DisconnectView> {
public:
    Task<bool> DisconnectAsync(AuthProvider provider) {
        // `provider` is captured by value because the lambda runs after the screen has opened,
        // when this call has already returned and a reference to its parameter would dangle.
        return RunToRestart([this, provider] { return presenter->DisconnectAsync(provider); });
    }

private:
    std::string VetoReason() const override { return "User disconnecting account."; }
};

// Lets the screen manager find this class from the empty model that `CreateFlowScreen` passes.
const ScreenRegistration<Account_DisconnectScreen> Registration;

Task<bool> Disconnect(Ref<ScreenManager> screenManager, AuthProvider provider) {
    const auto screen = co_await Account::CreateFlowScreen<Account_DisconnectScreen>(screenManager);
    co_return co_await screen->DisconnectAsync(provider);
}

} // namespace Quandrel::Games::Vtx::Screens::Account_Disconnect
