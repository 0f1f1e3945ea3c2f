/*
 * Answers a restore that finds no user profile by passing the view's notice to FinishAfter, and
 * leaves the rest of the sign-in to the base presenter.
 */
#pragma once

#include "Presentation/Screens/Account/RestoringSignInPresenter.h"
#include "Presentation/Tutorial/RestoreAccount/TutorialRestoreAccountView.h"

namespace Quandrel::Games::Vtx::Screens::RestoreAccount {

/// Shows the progress of a sign-in that only ever restores.
class TutorialRestoreAccountPresenter final
    : public Account::RestoringSignInPresenter<TutorialRestoreAccountModel, TutorialRestoreAccountView,
                                               ITutorialRestoreAccountFlow, ITutorialRestoreAccountCallbacks> {
public:
    void RestoreFailed_UserProfileNotFound() override { FinishAfter(view->RestoreFailed_NotFound_Async(), false); }
};

} // namespace Quandrel::Games::Vtx::Screens::RestoreAccount
