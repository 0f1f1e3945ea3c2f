#pragma once

#include "Presentation/Frame/ServiceAccess.h"
#include "Quandrel.Core/Localisation/Locale.h"
#include "Quandrel.Games.Core/Security/AuthMessages.h"

#include <string>

namespace Quandrel::Games::Vtx::Screens::Settings {

/// The settings and the account as they stand when the popup opens.
struct SettingsModel {
    bool Audio = false;
    std::string Env;
    bool Haptics = false;
    bool IsApplePlatform = false;
    Locale SelectedLocale = Locale::EnglishUS;
    bool ShowAdsConsentButton = false;
    AuthProvider SignedInWith = AuthProvider::None;
    bool UpdateAvailable = false;
    std::string Version;
};

class SettingsModelBuilder final : public ModelBuilder {
public:
    SettingsModel Build() const;
};

} // namespace Quandrel::Games::Vtx::Screens::Settings
