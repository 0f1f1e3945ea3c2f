#pragma once

#include "Presentation/Screens/Account/RestoringSignInPresenter.h"
#include "Presentation/Screens/Account_SignIn/Account_SignInView.h"

namespace Quandrel::Games::Vtx::Screens::Account_SignIn {

/// Shows the progress of a sign-in, and asks which profile to keep when the account already has one.
class Account_SignInPresenter final
    : public Account::RestoringSignInPresenter<Account_SignInModel, Account_SignInView, ISignInFlow, ISignInCallbacks> {
public:
    void AccountAlreadyLinked(const UserProfileCreateSummary::ExistingSummary& existing, Action useCloudProfile,
                              Action useLocalProfile, Action onCancel) override;
    void BackupFailed() override { FinishAfter(view->BackupFailedAsync(), false); }
    Task<> BackupStartedAsync() override { return view->BackupStartedAsync(); }
    void BackupSucceeded() override { FinishAfter(view->BackupSucceededAsync(), true); }

private:
    Task<> OfferChoice(ModelFactory createModel);
};

} // namespace Quandrel::Games::Vtx::Screens::Account_SignIn
