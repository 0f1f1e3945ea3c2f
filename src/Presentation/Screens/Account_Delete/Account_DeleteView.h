/*
 * Gives the deletion's presenter named calls for its boxes, over the protected ones of the base
 * view.
 */
#pragma once

#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Screens/Account/AccountFlowView.h"

namespace Quandrel::Games::Vtx::Screens::Account_Delete {

// Declared only, as the presenter's header includes this one.
class Account_DeletePresenter;

struct Account_DeleteModel {};

/// The message boxes of a deletion.
class Account_DeleteView final : public ViewOf<Account_DeleteModel, Account_DeletePresenter, Account::AccountFlowView> {
public:
    Task<> DeleteFailedAsync() { return ShowNotice(&MessageBoxes::Account_Delete_Failed); }
    // Twice the default minimum: a deletion done after 500 ms still waits about 1500 before it
    // reports success.
    Task<> DeleteStartedAsync() { return ShowProgressMessageBox(&MessageBoxes::Account_Deleting, QdTime::Ms(2000)); }
    Task<> HideDeleteingMessageBox() { return HideProgressMessageBox(); }
};

} // namespace Quandrel::Games::Vtx::Screens::Account_Delete
