/*
 * Picks the sign-in call for the provider and passes itself to the flow as the callbacks object. A
 * report that ends the run settles the task that `SignInAsync` returned, and the ones that have a
 * notice to show do so only after the player dismisses it. The start of a restore just shows a
 * waiting box and leaves the result open.
 */
#pragma once

#include "Application/Flows/SignInFlows.h"
#include "Application/UseCases/AppUpdate.h"
#include "Presentation/Screens/Account/AccountFlowPresenter.h"
#include "Quandrel.Games.Core/Security/AuthMessages.h"

namespace Quandrel::Games::Vtx::Screens::Account {

/// Starts a `TFlow`, and answers the reports that both ways of signing in share.
template <class TModel, class TView, class TFlow, class TCallbacks>
class RestoringSignInPresenter : public AccountFlowPresenter<TModel, TView>, public TCallbacks {
public:
    Task<bool> SignInAsync(AuthProvider provider) {
        const auto flow = this->template Resolve<TFlow>();
        // Capturing locals by reference works because `Run` calls the action before it returns.
        // Any provider but Apple goes to Google.
        return this->Run([&] { provider == AuthProvider::Apple ? flow->SignInWithApple(this) : flow->SignInWithGoogle(this); });
    }

    void RestoreFailed() override { this->FinishAfter(this->view->RestoreFailedAsync(), false); }
    void RestoreFailed_UpdateRequired() override { this->FinishAfter(RequestUpdate(), false); }
    Task<> RestoreStartedAsync() override { return this->view->RestoreStartedAsync(); }
    void RestoreSucceeded() override { this->Finish(true); }
    void SignInCanceled() override { this->Finish(false); }
    void SignInFailed() override { this->FinishAfter(this->view->SignInFailedAsync(), false); }

private:
    Task<> RequestUpdate() {
        // The update is requested after the notice is dismissed, and only then does `FinishAfter`
        // give false.
        co_await this->view->UpdateRequired();
        this->template Use<UserRequestsAppUpdate>()->Execute();
    }
};

} // namespace Quandrel::Games::Vtx::Screens::Account
