/*
 * Makes a sale ribbon by laying out its word first, then sizing the ribbon and its background to
 * fit.
 */
#include "Presentation/Screens/CharacterInspector/SaleRibbon.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

Ref<SaleRibbon> SaleRibbon::Create(const CreateArgs& args) {
    auto ribbon = Control::Create<SaleRibbon>(args.Control);
    const auto label = Label::Create({.Control = {.Parent = ribbon, .Layout = MiddleLeft().Offset(5, 1.5f), .Name = "text"},
                                      .Text = Texts().Get("general.prices.sale!"),
                                      .QdStyle = VtxLabelStyles::HeadingXSItalic(),
                                      .Alignment = TextAlignment::MiddleLeft,
                                      .CharacterSpacing = 0,
                                      .Color = VtxColors::TextBlack,
                                      .Face = {0},
                                      .MaxWidth = 55});
    // The label starts 5 from the left, so the 15 leaves 10 after the word: a label 40 wide gives
    // a ribbon of 55.
    ribbon->SetSizeDelta({label->Width() + 15, 20});
    // Made last, but put at index 0 so that it lies behind the label. It stretches with the
    // ribbon's width.
    Image3Patch::Create(
        {.Control = {.Parent = ribbon, .Layout = StretchTop().Pivot_TopLeft(), .Name = "image", .SiblingIndex = 0},
         .Material = args.Material,
         .Sprites = args.Sprites->SaleRibbon()});
    return ribbon;
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
