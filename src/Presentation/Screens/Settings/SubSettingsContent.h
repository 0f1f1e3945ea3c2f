#pragma once

#include "Presentation/Screens/Settings/SettingsContent.h"

#include <vector>

namespace Quandrel::Games::Vtx::Screens::Settings {

/// A page below the main one: a title, a description, a panel under them, and a way back.
class SubSettingsContent : public SettingsContent {
public:
    /// The labels at the head and the foot of the page as its making makes them, but for their places: to shape their texts
    /// before it is made.
    static std::vector<Label::CreateArgs> FrameLabels(SettingsPage page);

protected:
    /// The page's title, its description and the way back; `scene` fills the foot of the page.
    void Create_Frame(SettingsPage page, const Sprite& scene);
    /// It starts where the description ends.
    Ref<Control> Create_ContentPanel(float height);

private:
    void Create_BackButton(Label::CreateArgs args);

    Ref<Label> subTitle;
    Ref<Label> description;
};

} // namespace Quandrel::Games::Vtx::Screens::Settings
