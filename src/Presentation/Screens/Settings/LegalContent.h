#pragma once

#include "Presentation/Screens/Settings/SubSettingsContent.h"

namespace Quandrel::Games::Vtx::Screens::Settings {

/// The privacy policy and, where consent must be asked, the advert settings.
class LegalContent final : public SubSettingsContent {
    /// Its frame, then its buttons.
    bool MakePart(int part, const SettingsModel& model) override;
};

} // namespace Quandrel::Games::Vtx::Screens::Settings
