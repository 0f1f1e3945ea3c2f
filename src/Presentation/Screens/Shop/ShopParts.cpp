/*
 * Makes the pieces that the shop's sections and cards share: pictures, titles, prices and the
 * reaction to a tap. The functions keep no state; each attaches what it makes to the parent it is
 * given, and some hand back the control so that more can be placed on it. Offsets run from the
 * parent's top left corner with y negative downwards, and sprites come from the shop's atlas or
 * from the caller.
 */
#include "Presentation/Screens/Shop/ShopParts.h"

#include "Presentation/Atlases/Shop.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Presentation/Texts/VtxTextFormatter.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::Shop {

namespace {

const auto& atlas = Atlases::Shop::Instance;

} // namespace

Ref<Image> CreatePicture(const Ref<Control>& parent, const char* name, Engine::Vector2 offset, const Ref<QdMaterial>& material,
                         const Sprite& sprite) {
    return Image::Create({.Control = {.Parent = parent, .Layout = TopLeft().Offset(offset), .Name = name},
                          .Material = material,
                          .Sprite = sprite});
}

void CreateSectionGradient(const Ref<Control>& section, const Ref<QdMaterial>& material, const Sprite& sprite) {
    // Stretches across the section's width but keeps the sprite's own height, so sections of
    // different heights show the same fade.
    Image::Create({.Control = {.Parent = section,
                               .Layout = StretchTop().Rect(0, 0, 0, sprite.Size().y).Pivot_TopLeft(),
                               .Name = "gradient"},
                   .Material = material,
                   .Sprite = sprite});
}

Ref<Image> CreateSectionTitle(const Ref<Control>& section, const Ref<QdMaterial>& material, std::string_view textId,
                              Engine::Color accent, Engine::Color textColor) {
    // The accent goes into a material of its own, made from the shared one's texture. Colouring
    // `material` itself would tint whatever else is drawn with it.
    const auto tinted = CreateSilhouetteMaterial(section, material->MainTexture(), accent);
    const auto halftone = CreatePicture(section, "halftone", {-50, 0}, tinted, atlas.Halftone_Title());

    // The text is a child of the band, which starts 50 left of the section, so an offset of 99
    // puts its left edge at 49 within the section.
    Label::Create(
        {.Control = {.Parent = halftone, .Layout = TopLeft().Pivot_MiddleLeft().Offset(99, -11.5f).Width(326), .Name = "text"},
         .Text = VtxTextFormatter::CustomHighlight(Control::Texts().Get(textId), {.Color = accent}),
         .QdStyle = VtxLabelStyles::DisplayMItalic(),
         .AutoSizing = true,
         .CharacterSpacing = -3,
         .Color = textColor,
         .Face = {1},
         .Outline = {VtxColors::StrokeBlack, 2.8f}});
    return halftone;
}

Ref<Label> CreateSectionSubtitle(const Ref<Control>& section, const Text& text, float x, float width) {
    return Label::Create({.Control = {.Parent = section, .Layout = TopLeft().Offset(x, -27).Width(width), .Name = "subtitle"},
                          .Text = text,
                          .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                          .Face = {1},
                          .Outline = {VtxColors::StrokeBlack, 2.8f}});
}

void CreateCardTitle(const Ref<Control>& header, std::string_view textId, float width, Engine::Color color) {
    Label::Create(
        {.Control = {.Parent = header, .Layout = TopLeft().Pivot_MiddleLeft().Offset(8, -13).Width(width), .Name = "title"},
         .Text = Control::Texts().Get(textId),
         .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
         .CharacterSpacing = -3,
         .Color = color,
         .Face = {1},
         .Outline = {VtxColors::StrokeBlack, 4},
         .Underlay = {.Color = VtxColors::StrokeBlack_20, .OffsetY = -0.9f}});
}

Ref<Image> CreateCardFooter(const Ref<Control>& card, const Ref<QdMaterial>& material) {
    // On a card of `PackCardSize`, 165 high, this leaves 39 for the footer. What is placed on the
    // footer counts from here: a price centred at -18 stands 144 below the card's top.
    return CreatePicture(card, "footer", {0, -126}, material, atlas.Panel_Bottom());
}

void CreateGemPrice(const Ref<Control>& footer, const Ref<QdMaterial>& material, int price) {
    // The pivot is on the right, so a price ends at 60 whatever its length and grows to the left,
    // away from the gem centred at 86.
    Label::Create({.Control = {.Parent = footer, .Layout = TopLeft().Pivot_MiddleRight().Offset(60, -18), .Name = "price"},
                   .Text = Text(price),
                   .QdStyle = VtxLabelStyles::DisplayXSItalic(),
                   .CharacterSpacing = -3,
                   .Color = VtxColors::TextYellow,
                   .Face = {1},
                   .HorizontalAlignment = HorizontalTextAlignment::Right,
                   .MaxWidth = 80,
                   .Outline = {VtxColors::StrokeBlack, 3.3f}});
    Image::Create({.Control = {.Parent = footer, .Layout = TopLeft().Pivot_MiddleCenter().Offset(86, -21), .Name = "gems"},
                   .Material = material,
                   .Sprite = atlas.CurrencyTray_Cluster_Gems()});
}

void MakeCardTappable(const Ref<Control>& card, Action onTap) {
    // Scaling works about the pivot, which therefore has to be in the middle for the card to swell
    // evenly. Call this once per card, as each call adds a handler.
    card->UpdatePivot(Pivot::MiddleCenter);
    SwellOnTap(card);
    card->Tapped().Add(card, [onTap = std::move(onTap)] { onTap(); });
}

Ref<Label> CreateMultipleLabel(Label::CreateArgs args, const std::string& amount, bool sizedInCapitals) {
    // Replaces any text in `args`. They are a copy, so neither this nor the change of style below
    // reaches the caller's. An amount of "25" reads "x25", with the x in yellow.
    args.Text = Format("<color {0}>x</color>{1}", ToHex(VtxColors::TextYellow, true), amount);
    if (!sizedInCapitals) {
        args.QdStyle = args.QdStyle.WithoutCapitals();
        return Label::Create(args);
    }
    const auto label = Label::Create(args);
    // Clears the upper case flag and keeps the others, so a style that is italic and in capitals
    // stays italic. It has to come after the label is made, because the width is measured from the
    // capitals.
    label->SetStyle(FontStyleFlags(std::to_underlying(label->Style()) & ~std::to_underlying(FontStyleFlags::UpperCase)));
    return label;
}

} // namespace Quandrel::Games::Vtx::Screens::Shop
