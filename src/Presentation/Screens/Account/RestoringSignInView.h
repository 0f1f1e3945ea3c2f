#pragma once

#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Screens/Account/AccountFlowView.h"

namespace Quandrel::Games::Vtx::Screens::Account {

/// The message boxes of signing in and fetching the account's profile.
class RestoringSignInView : public AccountFlowView {
public:
    Task<> RestoreFailedAsync() { return ShowNotice(&MessageBoxes::Account_RestoringUserProfile_Failed); }
    Task<> RestoreStartedAsync() { return ShowProgressMessageBox(&MessageBoxes::Account_RestoringUserProfile); }
    Task<> SignInFailedAsync() { return ShowNotice(&MessageBoxes::Account_SignInFailed); }
    Task<> UpdateRequired() { return ShowNotice(&MessageBoxes::UpdateRequired_ProfileTooOld); }
};

} // namespace Quandrel::Games::Vtx::Screens::Account
