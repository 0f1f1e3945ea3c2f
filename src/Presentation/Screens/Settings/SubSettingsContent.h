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
    /// The parts of the page's frame, made before its content: its title and description, with `scene` at the foot of the
    /// page; the way back; then the panel, which waits for the description's lines to know where it starts.
    static constexpr int FrameParts = 3;

    /// Makes part `part` of the frame (of `FrameParts`), the panel of that height last.
    void Create_FramePart(int part, SettingsPage page, const Sprite& scene, float panelHeight);

    /// Under the description, for the page's content.
    Ref<Control> panel;

private:
    /// The title and the description under it; `scene` fills the foot of the page.
    void Create_Heading(SettingsPage page, const Sprite& scene);
    void Create_BackButton(Label::CreateArgs args);
    /// It starts where the description ends.
    Ref<Control> Create_ContentPanel(float height);

    Ref<Label> subTitle;
    Ref<Label> description;
};

} // namespace Quandrel::Games::Vtx::Screens::Settings
