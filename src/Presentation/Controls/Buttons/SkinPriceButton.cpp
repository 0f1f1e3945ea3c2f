/*
 * Dresses a standard button as a price tag for a skin. The button's own label carries the price
 * before any discount; a discount adds a strike over it and a tag with the price to pay. The same
 * arguments serve the separate ribbon, and Sprites must be set for both, since it is read without
 * a check.
 */
#include "Presentation/Controls/Buttons/SkinPriceButton.h"

#include "Presentation/Controls/Badges/BargainRibbon.h"
#include "Presentation/Gui.h"
#include "Presentation/Texts/NumberExtensions.h"

namespace Quandrel::Games::Vtx {

namespace {

void AddDiscountMarks(const Ref<Button>& button, const SkinPriceButton::CreateArgs& args) {
    // Made after the button's label, so the strike lies over the old price.
    Image::Create({.Control = {.Parent = button,
                               .Layout = MiddleCenter().Offset(-8, -3),
                               .Name = "priceDiscountStrike",
                               .RotationZ = 3,
                               .ScaleV = {{2, 1}}},
                   .Material = args.Material,
                   .Sprite = args.Sprites->PriceDiscount_Strike()});

    const auto tag = Image::Create(
        {.Control = {.Parent = button, .Layout = BottomLeft().Offset(-0.6f, 13.5f), .Name = "priceDiscountTag", .RotationZ = 17},
         .Material = args.Material,
         .Sprite = args.Sprites->PriceDiscount_Tag()});
    // The text is a child of the tag, so it takes on the tag's tilt of 17 degrees.
    Label::Create(
        {.Control = {.Parent = tag, .Layout = TopLeft().Pivot_MiddleCenter().Offset(56.5f, -18).Width(46), .Name = "text"},
         .Text = Format("{0:N0}", args.Price.Value.Amount),
         .QdStyle = VtxLabelStyles::DisplayXS(),
         .CharacterSpacing = -4.5f,
         .Color = VtxColors::TextBlack,
         .Face = {-0.45f},
         .HorizontalAlignment = HorizontalTextAlignment::Center,
         .VerticalAlignment = VerticalTextAlignment::Middle});
}

} // namespace

Ref<Button> SkinPriceButton::Create(const CreateArgs& args) {
    const bool isDiscounted = args.Price.HasDiscount();
    // The old price moves 7 to the right and 6 down when it is discounted, to sit under the
    // strike, which has the same offset.
    const Engine::Vector2 labelOffset = isDiscounted ? Engine::Vector2(-8, -3) : Engine::Vector2(-15, 3);

    // A skin cut from 900 to 600 shows 900 here, slightly faded, and 600 on the tag. Without a
    // discount this label is the only price shown, at full strength.
    auto button = Button::Create({.Control = args.Control,
                                  .Material = args.Material,
                                  .Sprites = args.Sprites->Button_On(),
                                  .Text = Button::DisplayXXS({.Text = Format("{0:N0}", args.Price.PreValue.Amount),
                                                              .Color = VtxColors::TextWhite.WithAlpha(isDiscounted ? 0.85f : 1),
                                                              .Layout = MiddleCenter().Offset(labelOffset).Size(44, 40)})});
    if (isDiscounted) {
        AddDiscountMarks(button, args);
    }

    // The credits move 7 to the right on a discounted button, in step with the price.
    Image::Create({.Control = {.Parent = button,
                               .Layout = BottomRight().Offset(isDiscounted ? -0.5f : -7.5f, -2.5f),
                               .Name = "creditsCluster"},
                   .Material = args.Material,
                   .Sprite = args.Sprites->CreditCluster_On()});
    return button;
}

Ref<Control> SkinPriceButton::CreateDiscountRibbon(const CreateArgs& args) {
    // HasDiscount is not asked here, so the caller decides when a ribbon is wanted.
    return CreateBargainRibbon(
        {.Control = args.Control, .Material = args.Material, .Sprites = args.Sprites->PriceDiscount_Ribbon()},
        Control::Texts().Format("general.prices.discountPctOff", DiscountPctStr(args.Price)));
}

} // namespace Quandrel::Games::Vtx
