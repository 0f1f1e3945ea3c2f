#pragma once

#include "Presentation/Screens/Account/RestoringSignInView.h"

namespace Quandrel::Games::Vtx::Screens::RestoreAccount {

class TutorialRestoreAccountPresenter;

struct TutorialRestoreAccountModel {};

/// Adds the notice for an account that has no profile.
class TutorialRestoreAccountView final
    : public ViewOf<TutorialRestoreAccountModel, TutorialRestoreAccountPresenter, Account::RestoringSignInView> {
public:
    Task<> RestoreFailed_NotFound_Async() { return ShowNotice(&MessageBoxes::Account_RestoringUserProfile_NotFound); }

private:
    /// The restore's wait, the first box of every sign-in that succeeds, and the notice of an account that has no profile,
    /// which a player new to the game most often comes to.
    std::vector<MessageBox::Content> BoxesAhead() const override {
        return {MessageBoxes::Account_RestoringUserProfile_Content(),
                MessageBoxes::Account_RestoringUserProfile_NotFound_Content()};
    }
};

} // namespace Quandrel::Games::Vtx::Screens::RestoreAccount
