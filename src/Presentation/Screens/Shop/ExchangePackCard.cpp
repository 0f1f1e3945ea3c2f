#include "Presentation/Screens/Shop/ExchangePackCard.h"

#include "Presentation/Atlases/Shop.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Shop/ShopParts.h"

namespace Quandrel::Games::Vtx::Screens::Shop {

namespace {

const auto& atlas = Atlases::Shop::Instance;

} // namespace

void ExchangePackCard::Build(const CreateArgs& args, int amount, int freePct, int price) {
    BuildFrame(args);
    CreateGemPrice(footer, args.Material, price);

    const auto panel = Image::Create({.Control = {.Parent = this, .Layout = BottomLeft().Offset(0, 39), .Name = "panel"},
                                      .Material = args.Material,
                                      .Size = {{114, 31}},
                                      .Sprite = atlas.Panel_Gradient_Coins()});
    CreateMultipleLabel(
        {.Control = {.Parent = panel, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -16).Width(110), .Name = "amount"},
         .QdStyle = VtxLabelStyles::DisplayXSItalic(),
         .CharacterSpacing = -2,
         .Color = VtxColors::TextWhite,
         .Face = {1.5f},
         .HorizontalAlignment = HorizontalTextAlignment::Center,
         .Outline = {VtxColors::StrokeBlack, 3.5f}},
        Format("{0:N0}", amount));

    if (freePct > 0) {
        CreateBonusRibbon(args.Material, freePct);
    }
}

void ExchangePackCard::CreateBonusRibbon(const Ref<QdMaterial>& material, int freePct) {
    const auto ribbon =
        Image3Patch::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(-7, -23).Size(77, 20), .Name = "ribbon"},
                             .Material = material,
                             .Sprites = atlas.PriceDiscount_Ribbon()});
    const auto text = Label::Create({.Control = {.Parent = ribbon, .Layout = MiddleLeft().Offset(5.5f, 1.5f), .Name = "text"},
                                     .Text = Texts().Format("screens.shop.nPctFree", freePct),
                                     .QdStyle = VtxLabelStyles::HeadingSItalic(),
                                     .CharacterSpacing = 0,
                                     .Color = VtxColors::TextBlack,
                                     .Face = {0},
                                     .HorizontalAlignment = HorizontalTextAlignment::Left,
                                     .MaxWidth = 60,
                                     .VerticalAlignment = VerticalTextAlignment::Middle});
    ribbon->SetWidth(text->Width() + 17);
}

} // namespace Quandrel::Games::Vtx::Screens::Shop
