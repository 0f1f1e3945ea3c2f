#pragma once

#include "Application/Flows/DeleteAccountFlow.h"
#include "Presentation/Screens/Account/AccountFlowPresenter.h"
#include "Presentation/Screens/Account_Delete/Account_DeleteView.h"

namespace Quandrel::Games::Vtx::Screens::Account_Delete {

/// Shows the progress of a deletion. The restart waits until the waiting box has had its time.
class Account_DeletePresenter final : public Account::AccountFlowPresenter<Account_DeleteModel, Account_DeleteView>,
                                      public IDeleteAccountCallbacks {
public:
    Task<bool> DeleteAccountAsync() {
        return Run([this] { Resolve<IDeleteAccountFlow>()->DeleteAccount(this); });
    }

    void DeleteFailed() override { FinishAfter(view->DeleteFailedAsync(), false); }
    Task<> DeleteStartedAsync() override { return view->DeleteStartedAsync(); }
    Task<> DeleteSucceededAsync() override { return FinishAfter(view->HideDeleteingMessageBox(), true); }
};

} // namespace Quandrel::Games::Vtx::Screens::Account_Delete
