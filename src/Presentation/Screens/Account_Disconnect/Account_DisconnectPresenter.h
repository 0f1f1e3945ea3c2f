#pragma once

#include "Application/Flows/DisconnectFlow.h"
#include "Presentation/Screens/Account/AccountFlowPresenter.h"
#include "Presentation/Screens/Account_Disconnect/Account_DisconnectView.h"

namespace Quandrel::Games::Vtx::Screens::Account_Disconnect {

/// Shows the progress of a disconnection. After a success the waiting box stays until the restart clears it.
class Account_DisconnectPresenter final : public Account::AccountFlowPresenter<Account_DisconnectModel, Account_DisconnectView>,
                                          public IDisconnectCallbacks {
public:
    Task<bool> DisconnectAsync(AuthProvider provider) {
        const auto flow = Resolve<IDisconnectFlow>();
        return Run([&] { provider == AuthProvider::Apple ? flow->SignOutFromApple(this) : flow->SignOutFromGoogle(this); });
    }

    void DisconnectFailed() override { FinishAfter(view->DisconnectFailedAsync(), false); }
    Task<> DisconnectStartedAsync() override { return view->DisconnectStartedAsync(); }
    void DisconnectSucceeded() override { Finish(true); }
};

} // namespace Quandrel::Games::Vtx::Screens::Account_Disconnect
