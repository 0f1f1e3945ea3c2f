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

    void Build(const SettingsModel& model) override;
    void Create_LanguageButton(const Ref<Control>& panel, const Language& language, int index, bool isCurrent);
};

} // namespace Quandrel::Games::Vtx::Screens::Settings
