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
};

} // namespace Quandrel::Games::Vtx::Screens::RestoreAccount
