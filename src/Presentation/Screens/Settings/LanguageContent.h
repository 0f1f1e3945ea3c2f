#pragma once

#include "Presentation/Screens/Settings/SubSettingsContent.h"

namespace Quandrel::Games::Vtx::Screens::Settings {

/// The ten languages in two columns, each under its own name.
class LanguageContent final : public SubSettingsContent {
    struct Language {
        const char* Name;
        Quandrel::Locale Locale;
        Sprite Lettering;
    };

    /// Its frame, then its buttons a few at a time.
    bool MakePart(int part, const SettingsModel& model) override;
    void Create_LanguageButton(const Language& language, int index, bool isCurrent);
};

} // namespace Quandrel::Games::Vtx::Screens::Settings
