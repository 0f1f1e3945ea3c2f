/*
 * Maps a panel's arguments to a callout's content in one place, used both to build the panel and
 * to list its labels, so that texts shaped ahead match those the panel makes.
 */
#include "Presentation/Controls/Messages/InfoPanel.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

Callout::Content InfoPanel::ContentOf(const CreateArgs& args) {
    return {.BubbleName = "panel",
            .Sprites = args.Sprites->SpeechBubble_Bubble(),
            .Texture = args.Texture,
            .Title = args.Title,
            .TitleY = -1,
            .Body = {.Text = args.Text,
                     .QdStyle = VtxLabelStyles::InfoPanelText(),
                     .Margin = {.Left = 7, .Top = 3, .Right = 7, .Bottom = 3}},
            .MaxHeight = args.MaxHeight,
            .MinHeight = args.MinHeight};
}

Ref<InfoPanel> InfoPanel::Create(const CreateArgs& args) {
    auto panel = Control::Create<InfoPanel>(args.Control);
    panel->BuildCallout(ContentOf(args));
    return panel;
}

std::vector<Label::CreateArgs> InfoPanel::Labels(const CreateArgs& args) {
    return Callout::Labels(ContentOf(args));
}

} // namespace Quandrel::Games::Vtx
