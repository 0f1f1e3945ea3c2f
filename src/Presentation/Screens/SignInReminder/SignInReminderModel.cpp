/*
 * Takes the platform flag and the current locale by value when the model is built, so later
 * changes don't reach an open reminder.
 */
#include "Presentation/Screens/SignInReminder/SignInReminderModel.h"

#include "Quandrel.Core/Localisation/LocaleManager.h"
#include "Quandrel.Games.Core/Device/DeviceInfo.h"

namespace Quandrel::Games::Vtx::Screens::SignInReminder {

SignInReminderModel SignInReminderModelBuilder::Build() const {
    return {.IsApplePlatform = Resolve<DeviceInfo>()->IsApplePlatform, .SelectedLocale = Resolve<ILocaleProvider>()->Current()};
}

} // namespace Quandrel::Games::Vtx::Screens::SignInReminder
