#pragma once

#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/SignInReminder/SignInReminderModel.h"

namespace Quandrel::Games::Vtx::Screens::SignInReminder {

class SignInReminderPresenter;

/// Invites the player to keep a copy of their progress in the cloud.
class SignInReminderView final : public PopupViewOf<SignInReminderModel, SignInReminderPresenter> {
    void Build() override;
};

} // namespace Quandrel::Games::Vtx::Screens::SignInReminder
