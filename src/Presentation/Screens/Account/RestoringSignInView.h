#pragma once

#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Screens/Account/AccountFlowView.h"

#include <vector>

namespace Quandrel::Games::Vtx::Screens::Account {

/// The message boxes of signing in and fetching the account's profile.
class RestoringSignInView : public AccountFlowView {
public:
    Task<> RestoreFailedAsync() { return ShowNotice(&MessageBoxes::Account_RestoringUserProfile_Failed); }
    Task<> RestoreStartedAsync() { return ShowProgressMessageBox(&MessageBoxes::Account_RestoringUserProfile); }
    Task<> SignInFailedAsync() { return ShowNotice(&MessageBoxes::Account_SignInFailed); }
    Task<> UpdateRequired() { return ShowNotice(&MessageBoxes::UpdateRequired_ProfileTooOld); }

protected:
    /// The boxes that the sign-in is likeliest to show, in the order it would show them, whose texts it shapes while it
    /// waits for the account's answer.
    virtual std::vector<MessageBox::Content> BoxesAhead() const = 0;

private:
    /// The sign-in's answer may come a few frames after the screen opens, which leaves room for a box's texts or two.
    Task<> OnOpen(bool /*animate*/) override {
        ShapeTextsOfBoxes(BoxesAhead());
        return Task<>::CompletedTask();
    }
};

} // namespace Quandrel::Games::Vtx::Screens::Account
