#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/SignInReminder/SignInReminderPresenter.h"
#include "Presentation/Screens/SignInReminder/SignInReminderView.h"

namespace Quandrel::Games::Vtx::Screens::SignInReminder {

/// The announcement that asks a guest to sign in.
class SignInReminderScreen final : public ScreenOf<SignInReminderView> {
    float Darkness() const override { return 0.5f; }
    float GetPosY() const override { return -100; }
};

const ScreenRegistration<SignInReminderScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::SignInReminder
