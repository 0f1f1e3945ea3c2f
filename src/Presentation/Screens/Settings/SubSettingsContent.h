#pragma once

#include "Presentation/Screens/Settings/SettingsContent.h"

#include <string>

namespace Quandrel::Games::Vtx::Screens::Settings {

/// A page below the main one: a title, a description, a panel under them, and a way back.
class SubSettingsContent : public SettingsContent {
protected:
    /// `scene` fills the foot of the page.
    void Create_Frame(const std::string& titleT9nId, const std::string& descriptionT9nId, const Sprite& scene);
    /// It starts where the description ends.
    Ref<Control> Create_ContentPanel(float height);

private:
    void Create_BackButton();

    Ref<Label> subTitle;
    Ref<Label> description;
};

} // namespace Quandrel::Games::Vtx::Screens::Settings
