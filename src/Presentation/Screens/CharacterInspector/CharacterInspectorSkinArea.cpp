/*
 * Lays out one skin's card with what stands under it: a select button, a price to tap, or the mark
 * of the skin in use. An area is made in one call, or in two with the card first and the buttons
 * in a later frame; both ways run the same builders. Taps go to the presenter with the skin's id,
 * and the area changes only when Select or Deselect is called.
 */
#include "Presentation/Screens/CharacterInspector/CharacterInspectorSkinArea.h"

#include "Presentation/Atlases/CharacterInspector.h"
#include "Presentation/Controls/Buttons/SkinPriceButton.h"
#include "Presentation/Controls/Cards/CharacterSkinCard.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspectorPresenter.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspector_TabContent.h"

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

namespace {

const auto& atlas = Atlases::CharacterInspector::Instance;

// Shared by the select and the purchase button, which take the same place, so at most one of them
// is to be enabled at a time.
Layout ButtonLayout() {
    return StretchBottom().Pivot_MiddleCenter().Rect(0.5f, -14, -4);
}

Text SkinName(CharacterId characterId, SkinId skinId) {
    return Control::Texts().Get(T::meta_characters_skins(skinId, characterId));
}

} // namespace

Ref<CharacterInspectorSkinArea> CharacterInspectorSkinArea::Create(const CreateArgs& args) {
    auto area = CreateCard(args);
    area->BuildRest(args);
    return area;
}

// Leaves selectButton null, which is how IsWhole tells a card alone from a finished area.
// BuildRest has to follow before Deselect is called, as that uses the button unchecked.
Ref<CharacterInspectorSkinArea> CharacterInspectorSkinArea::CreateCard(const CreateArgs& args) {
    auto area = Control::Create<CharacterInspectorSkinArea>(args.Control);
    area->BuildCard(args);
    return area;
}

Label::CreateArgs CharacterInspectorSkinArea::NameLabel(CharacterId characterId, SkinId skinId) {
    return CharacterSkinCard::NameLabel({.CharacterName = SkinName(characterId, skinId)});
}

void CharacterInspectorSkinArea::BuildCard(const CreateArgs& args) {
    const SkinId skinId = args.Skin.Id;
    SetSizeDelta(Size);

    card = CharacterSkinCard::Create({.Control = {.Parent = this, .Layout = TopLeft(), .Name = "card", .ScaleF = 0.9f},
                                      .CharacterId = args.CharacterId,
                                      .CharacterName = SkinName(args.CharacterId, skinId),
                                      .CharacterTexture = TextureLibrary().Character_FullBody(args.CharacterId, skinId),
                                      .Material = args.Material,
                                      .SkinId = skinId,
                                      .Sprites = &atlas});
    selected = CreateSelectedLasso(
        {.Parent = this, .Enabled = args.IsSelected, .Layout = TopCenter().Offset(0, -185.5f), .Name = "selected"},
        args.Material);
}

void CharacterInspectorSkinArea::BuildRest(const CreateArgs& args) {
    const SkinId skinId = args.Skin.Id;
    // Made for each skin, even one that is selected or has a price, and then only disabled:
    // Deselect needs it later, and IsWhole goes by it.
    selectButton = Button::Create(
        {.Control = {.Parent = this, .Enabled = !args.IsSelected && !args.Skin.Price, .Layout = ButtonLayout(), .Name = "button"},
         .Material = args.Material,
         .Sprites = atlas.Button_On(),
         .Text = Button::DisplayXXS({.Text = Texts().Get("general.actions.select"), .Color = VtxColors::TextWhite})});
    selectButton->Tapped().Add(this, Bind(args.Presenter, &CharacterInspectorPresenter::SelectSkinRequested, skinId));

    if (args.Skin.Price) {
        BuildPrice(args);
    }
}

void CharacterInspectorSkinArea::BuildPrice(const CreateArgs& args) {
    SkinPriceButton::CreateArgs price{.Control = {.Parent = this, .Layout = ButtonLayout(), .Name = "button"},
                                      .Material = args.Material,
                                      .Price = *args.Skin.Price,
                                      .Sprites = &atlas};
    purchaseButton = SkinPriceButton::Create(price);
    purchaseButton->Tapped().Add(this, Bind(args.Presenter, &CharacterInspectorPresenter::PurchaseSkinRequested, args.Skin.Id));

    if (price.Price.HasDiscount()) {
        price.Control = {.Parent = card, .Layout = TopLeft().Offset(-6, -7), .Name = "ribbon"};
        ribbon = SkinPriceButton::CreateDiscountRibbon(price);
    }
}

void CharacterInspectorSkinArea::Select() {
    selected->Enable();

    // Parts that were not made are null and skipped: a skin without a price has neither purchase
    // button nor ribbon, and a card alone has none of the three.
    for (const auto& part : {purchaseButton, selectButton, ribbon}) {
        if (part) {
            part->Disable();
        }
    }
}

void CharacterInspectorSkinArea::Deselect() {
    selected->Disable();
    selectButton->Enable();
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
