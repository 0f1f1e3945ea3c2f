/*
 * Defines the deletion's screen and the function that creates it, runs it and passes on its
 * result.
 */
#include "Presentation/Screens/Account_Delete/Account_DeleteScreen.h"

#include "Presentation/Screens/Account/AccountFlowScreen.h"
#include "Presentation/Screens/Account_Delete/Account_DeletePresenter.h"

namespace Quandrel::Games::Vtx::Screens::Account_Delete {

class Account_DeleteScreen final : public Account::AccountFlowScreen<Account_DeleteView> {
public:
    Task<bool> DeleteAccountAsync() {
        return RunToRestart([this] { return presenter->DeleteAccountAsync(); });
    }

private:
    std::string VetoReason() const override { return "User deleting account."; }
};

// `CreateFlowScreen` gives the screen manager nothing but a model, so the class has to be
// registered with it.
const ScreenRegistration<Account_DeleteScreen> Registration;

Task<bool> DeleteAccount(Ref<ScreenManager> screenManager) {
    const auto screen = co_await Account::CreateFlowScreen<Account_DeleteScreen>(screenManager);
    // The coroutine keeps `screen` until the result is in, which matters because the flow's lambda
    // holds a bare `this`.
    co_return co_await screen->DeleteAccountAsync();
}

} // namespace Quandrel::Games::Vtx::Screens::Account_Delete
