#pragma once

#include "Presentation/Frame/ServiceAccess.h"
#include "Quandrel.Core/Localisation/Locale.h"

namespace Quandrel::Games::Vtx::Screens::SignInReminder {

/// Which sign-in buttons to offer, and in which language.
struct SignInReminderModel {
    bool IsApplePlatform = false;
    Locale SelectedLocale = Locale::EnglishUS;
};

class SignInReminderModelBuilder final : public ModelBuilder {
public:
    SignInReminderModel Build() const;
};

} // namespace Quandrel::Games::Vtx::Screens::SignInReminder
