#pragma once

#include "Presentation/Screens/Settings/SettingsContent.h"

#include <string>

namespace Quandrel::Games::Vtx::Screens::Settings {

/// The first page: the two switches, the ways to the other pages, and the version.
class MainContent final : public SettingsContent {
    struct SwitchArgs {
        std::string Name;
        Sprite Icon;
        float IconX = 0;
        float ToggleX = 0;
        bool State = false;
        Callback<void(bool)> OnChanged;
    };

    /// All of it: the popup shows it as it opens.
    bool MakePart(int part, const SettingsModel& model) override;
    void Create_TopPanel(const SettingsModel& model);
    void Create_Switch(const Ref<Control>& panel, const SwitchArgs& args);
    void Create_MidPanel();
    void Create_BotPanel(const SettingsModel& model);

    void OnHapticsChanged(bool state);
};

} // namespace Quandrel::Games::Vtx::Screens::Settings
