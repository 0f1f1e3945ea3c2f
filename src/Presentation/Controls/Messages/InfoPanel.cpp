#include "Presentation/Controls/Messages/InfoPanel.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

Ref<InfoPanel> InfoPanel::Create(const CreateArgs& args) {
    auto panel = Control::Create<InfoPanel>(args.Control);
    panel->BuildCallout({.BubbleName = "panel",
                         .Sprites = args.Sprites->SpeechBubble_Bubble(),
                         .Texture = args.Texture,
                         .Title = args.Title,
                         .TitleY = -1,
                         .Body = {.Text = args.Text,
                                  .QdStyle = VtxLabelStyles::InfoPanelText(),
                                  .Margin = {.Left = 7, .Top = 3, .Right = 7, .Bottom = 3}},
                         .MaxHeight = args.MaxHeight,
                         .MinHeight = args.MinHeight});
    return panel;
}

} // namespace Quandrel::Games::Vtx
