/*
 * Fills a card that sells coins or credits for gems, all in one Build call that Create makes on a
 * fresh card: frame, gem price, amount on its band, and a ribbon if part of the pack is free.
 */
#include "Presentation/Screens/Shop/ExchangePackCard.h"

#include "Presentation/Atlases/Shop.h"
#include "Presentation/Controls/Badges/BargainRibbon.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Shop/ShopParts.h"

namespace Quandrel::Games::Vtx::Screens::Shop {

namespace {

const auto& atlas = Atlases::Shop::Instance;

} // namespace

void ExchangePackCard::Build(const CreateArgs& args, int amount, int freePct, int price) {
    // The frame goes first, because the price on the next line hangs on footer, which this class
    // does not set itself.
    BuildFrame(args);
    CreateGemPrice(footer, args.Material, price);

    const auto panel = Image::Create({.Control = {.Parent = this, .Layout = BottomLeft().Offset(0, 39), .Name = "panel"},
                                      .Material = args.Material,
                                      .Size = {{114, 31}},
                                      .Sprite = atlas.Panel_Gradient_Coins()});
    // Sixteen down from the top of a band 31 high puts the number's centre half a unit below the
    // band's middle.
    CreateMultipleLabel(
        {.Control = {.Parent = panel, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -16).Width(110), .Name = "amount"},
         .QdStyle = VtxLabelStyles::DisplayXSItalic(),
         .CharacterSpacing = -2,
         .Color = VtxColors::TextWhite,
         .Face = {1.5f},
         .HorizontalAlignment = HorizontalTextAlignment::Center,
         .Outline = {VtxColors::StrokeBlack, 3.5f}},
        Format("{0:N0}", amount));

    // A share of zero or less gets no ribbon at all, rather than one that reads 0%.
    if (freePct > 0) {
        CreateBargainRibbon({.Control = {.Parent = this, .Layout = TopLeft().Offset(-7, -23), .Name = "ribbon"},
                             .Material = args.Material,
                             .Sprites = atlas.PriceDiscount_Ribbon()},
                            Texts().Format("screens.shop.nPctFree", freePct));
    }
}

} // namespace Quandrel::Games::Vtx::Screens::Shop
