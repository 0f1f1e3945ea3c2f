/*
 * Assembles an ad block's card from the sprites and text IDs that the caller passes in. Create
 * fixes the size, then adds the picture with its border, the price strip and the title strip, each
 * a child of the panel. The card itself only scales on a tap; the purchase comes from the handler
 * that the view adds.
 */
#include "Presentation/Screens/AdBlockConversion/AdBlockConversionPanel.h"

#include "Presentation/Atlases/AdBlockConversion.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::AdBlockConversion {

Ref<AdBlockConversionPanel> AdBlockConversionPanel::Create(const CreateArgs& args, const std::optional<Money>& price) {
    auto panel = Control::Create<AdBlockConversionPanel>(args.Control);
    // The border fills this size, and the parts' fixed offsets are made for it: the price strip
    // starts 132 below the top, which leaves 41 of the 173 units for it.
    panel->SetSizeDelta({162, 173});
    panel->BuildBody(args);
    panel->BuildFooter(args, price);
    panel->BuildHeader(args);
    ScaleOnTap(panel, {.Scale = 1.015f});
    return panel;
}

// Select picks a value by language: the first is the default and a named field replaces it. Here
// the subtitle's line spacing is 0, but -26.5 for non-Latin languages.
void AdBlockConversionPanel::BuildBody(const CreateArgs& args) {
    const auto fill = Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(6, -32), .Name = "fill"},
                                     .Interactable = true,
                                     .Material = args.Material,
                                     .Sprite = args.FillSprite});
    Label::Create({.Control = {.Parent = fill, .Layout = BottomLeft().Pivot_MiddleLeft().Offset(10.5f, 16), .Name = "subtitle"},
                   .Text = Texts().Get(args.SubtitleT9nId),
                   .QdStyle = VtxLabelStyles::HeadingLItalic(),
                   .Alignment = TextAlignment::BaselineLeft,
                   .CharacterSpacing = -1,
                   .Color = VtxColors::TextWhite,
                   .Face = {1.3f},
                   .LineSpacing = Select(0.0f, {.nonLatin = -26.5f}),
                   .MaxHeight = 27,
                   .Outline = {VtxColors::StrokeBlack, 3},
                   .Width = 135,
                   .WordWrapping = true});

    Image9Patch::Create({.Control = {.Parent = this, .Layout = Fill().Pivot_TopLeft(), .Name = "border"},
                         .Material = args.Material,
                         .Sprites = args.BorderSprites});
}

// The price is empty until the store has reported it, so FormatMoney also gets the ID of a text
// for that case. The label is written once, when the card is built.
void AdBlockConversionPanel::BuildFooter(const CreateArgs& args, const std::optional<Money>& price) {
    const auto footer = Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(6, -132), .Name = "footer"},
                                       .Material = args.Material,
                                       .Sprite = Atlases::AdBlockConversion::Instance.PriceStrip()});
    Label::Create({.Control = {.Parent = footer, .Layout = BottomCenter().Pivot_MiddleCenter().Offset(0, 10), .Name = "price"},
                   .Text = Texts().FormatMoney(price, "screens.shop.noPrice"),
                   .QdStyle = VtxLabelStyles::DisplayXSItalic(),
                   .Alignment = TextAlignment::BaselineCenter,
                   .CharacterSpacing = 2,
                   .Color = VtxColors::TextYellow,
                   .Face = {1.8f},
                   .Outline = {VtxColors::StrokeBlack, 3.5f},
                   .Width = 85});
}

void AdBlockConversionPanel::BuildHeader(const CreateArgs& args) {
    const auto header = Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(6, -6), .Name = "header"},
                                       .Material = args.Material,
                                       .Sprite = args.HeaderSprite});
    // Positive offsets push the icon out over the strip's corner. The weekly card's {2, 14} puts
    // it 2 to the right and 14 above; as the strip starts 6 below the panel's top, the icon rises
    // 8 above the card.
    Image::Create({.Control = {.Parent = header, .Layout = TopRight().Offset(args.IconOffset), .Name = "icon"},
                   .Material = args.Material,
                   .Sprite = args.IconSprite});
    // German gets a larger box, 96.5 by 38.5 instead of 91 by 36, and sits 1.5 lower. Non-Latin
    // languages keep the width but get a height of 31 and tighter lines.
    Label::Create({.Control = {.Parent = header,
                               .Layout = BottomLeft().Pivot_MiddleLeft().Offset(9, Select(16.5f, {.de = 15})),
                               .Name = "title"},
                   .Text = Texts().Get(args.TitleT9nId),
                   .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                   .Alignment = TextAlignment::BaselineLeft,
                   .Face = {1.8f},
                   .Height = Select(36.0f, {.de = 38.5f, .nonLatin = 31}),
                   .LineSpacing = Select(1.5f, {.nonLatin = -21.5f}),
                   .Outline = {VtxColors::StrokeBlack, 4},
                   .Width = Select(91.0f, {.de = 96.5f}),
                   .WordSpacing = -4});
}

} // namespace Quandrel::Games::Vtx::Screens::AdBlockConversion
