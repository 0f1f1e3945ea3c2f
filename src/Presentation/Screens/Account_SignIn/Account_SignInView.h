#pragma once

#include "Presentation/Screens/Account/RestoringSignInView.h"

namespace Quandrel::Games::Vtx::Screens::Account_SignIn {

class Account_SignInPresenter;

struct Account_SignInModel {};

/// Adds the message boxes of the first backup.
class Account_SignInView final : public ViewOf<Account_SignInModel, Account_SignInPresenter, Account::RestoringSignInView> {
public:
    Task<> AccountAlreadyLinkedAsync() { return HideProgressMessageBox(); }
    Task<> BackupFailedAsync() { return ShowNotice(&MessageBoxes::Account_BackingUpUserProfile_Failed); }
    Task<> BackupStartedAsync() { return ShowProgressMessageBox(&MessageBoxes::Account_BackingUpUserProfile); }
    Task<> BackupSucceededAsync() { return HideProgressMessageBox(); }

private:
    /// The first backup's wait, which an account without a profile of its own starts with.
    std::vector<MessageBox::Content> BoxesAhead() const override {
        return {MessageBoxes::Account_BackingUpUserProfile_Content()};
    }
};

} // namespace Quandrel::Games::Vtx::Screens::Account_SignIn
