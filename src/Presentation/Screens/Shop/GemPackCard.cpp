/*
 * Builds a gem pack's card on the base class's frame. Create runs the steps in a fixed order: the
 * frame, then the slanted amount on its band, then the price in the footer. Both later steps rely
 * on footer, so neither can move ahead of the frame. Whether the pack has free gems decides both
 * how high the band sits and whether a second label hangs from the amount.
 */
#include "Presentation/Screens/Shop/GemPackCard.h"

#include "Presentation/Atlases/Shop.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Shop/ShopParts.h"

namespace Quandrel::Games::Vtx::Screens::Shop {

Ref<GemPackCard> GemPackCard::Create(const CreateArgs& args, const GemPackModel& model) {
    auto card = Control::Create<GemPackCard>(args.Control);
    card->BuildFrame(args);
    card->CreateAmount(args.Material, model);
    card->CreatePrice(model);
    return card;
}

// The band is inserted at the footer's current sibling index, which puts it just before the footer
// and so beneath it in drawing order. The rest of the card keeps its order.
void GemPackCard::CreateAmount(const Ref<QdMaterial>& material, const GemPackModel& model) {
    const bool hasBonus = model.Free > 0;
    // Numbers under 1,000 are shorter, so they start 13 further right and 4 higher: 500 goes to
    // (39, 25), 1,200 to (26, 21).
    const Engine::Vector2 amountPos = model.Amount < 1000 ? Engine::Vector2(39, 25) : Engine::Vector2(26, 21);

    // Without a bonus the band sinks behind the footer.
    const auto panel = Image::Create({.Control = {.Parent = this,
                                                  .Layout = BottomLeft().Offset(0, hasBonus ? 39 : 31),
                                                  .Name = "panel",
                                                  .SiblingIndex = footer->SiblingIndex()},
                                      .Material = material,
                                      .Sprite = Atlases::Shop::Instance.Panel_Gradient_Gems()});
    const auto amount = CreateMultipleLabel({.Control = {.Parent = panel,
                                                         .Layout = BottomLeft().Pivot_MiddleLeft().Offset(amountPos),
                                                         .Name = "amount",
                                                         .RotationZ = 15.3f},
                                             .QdStyle = VtxLabelStyles::DisplayXSItalic(),
                                             .CharacterSpacing = -2,
                                             .Color = VtxColors::TextWhite,
                                             .Face = {1.5f},
                                             .HorizontalAlignment = HorizontalTextAlignment::Left,
                                             .Outline = {VtxColors::StrokeBlack, 3.5f}},
                                            Format("{0:N0}", model.Amount), hasBonus);

    // This label is a child of the amount, so it shares the 15.3 degree tilt and moves along with
    // it. The colour tag whitens the count alone; the word after it keeps the label's orange.
    if (hasBonus) {
        Label::Create(
            {.Control = {.Parent = amount, .Layout = TopRight().Pivot_BottomRight().Offset(-5, -43.5f).Width(70), .Name = "free"},
             .Text = Format("<color {0}>{1}</color> {2}", ToHex(VtxColors::TextWhite, true), model.Free,
                            Texts().Get("screens.shop.free")),
             .QdStyle = VtxLabelStyles::HeadingLItalic(),
             .CharacterSpacing = -1,
             .Color = VtxColors::TextOrange,
             .Face = {2},
             .HorizontalAlignment = HorizontalTextAlignment::Right,
             .Outline = {VtxColors::StrokeBlack, 5},
             .VerticalAlignment = VerticalTextAlignment::Top,
             .WordSpacing = -7});
    }
}

// Unlike coin and credit packs, which cost gems, this pack is priced in money, so the text comes
// from FormatMoney and is held to a width of 104.
void GemPackCard::CreatePrice(const GemPackModel& model) {
    Label::Create({.Control = {.Parent = footer, .Layout = TopCenter().Offset(0, 3), .Name = "price"},
                   .Text = Texts().FormatMoney(model.Price, "screens.shop.noPrice"),
                   .QdStyle = VtxLabelStyles::DisplayXSItalic(),
                   .CharacterSpacing = -3,
                   .Color = VtxColors::TextYellow,
                   .Face = {1},
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .MaxWidth = 104,
                   .Outline = {VtxColors::StrokeBlack, 3.3f}});
}

} // namespace Quandrel::Games::Vtx::Screens::Shop
