/*
 * Makes a stretchable ribbon with a label on it, then fits the ribbon to the label.
 */
#include "Presentation/Controls/Badges/BargainRibbon.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

Ref<Control> CreateBargainRibbon(const Image3Patch::CreateArgs& args, const Text& text) {
    const auto ribbon = Image3Patch::Create(args);
    const auto label = Label::Create({.Control = {.Parent = ribbon, .Layout = MiddleLeft().Offset(5.5f, 1.5f), .Name = "text"},
                                      .Text = text,
                                      .QdStyle = VtxLabelStyles::HeadingSItalic(),
                                      .CharacterSpacing = 0,
                                      .Color = VtxColors::TextBlack,
                                      .Face = {0},
                                      .HorizontalAlignment = HorizontalTextAlignment::Left,
                                      .MaxWidth = 60,
                                      .VerticalAlignment = VerticalTextAlignment::Middle});

    // The width can be set only once the label exists to be measured. Of the 17 added, 5.5 is the
    // label's inset on the left and 11.5 remains on the right; a label 40 wide gives a ribbon of
    // 57.
    ribbon->SetWidth(label->Width() + 17);
    return ribbon;
}

} // namespace Quandrel::Games::Vtx
