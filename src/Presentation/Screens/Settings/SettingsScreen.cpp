#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/Settings/SettingsPresenter.h"
#include "Presentation/Screens/Settings/SettingsView.h"

namespace Quandrel::Games::Vtx::Screens::Settings {

/// The popup with the device's settings, the account and the small print.
class SettingsScreen final : public ScreenOf<SettingsView> {
    float GetPosY() const override { return -25; }
};

const ScreenRegistration<SettingsScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::Settings
