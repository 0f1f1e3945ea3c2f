/*
 * Builds one character's card, then puts at most one thing beneath it, chosen from the event's
 * status and the character's own. That is a tick for an owned skin, a purchase button once the
 * event is collected, or otherwise a collect button. The choice is made once, in Build, and a tap
 * passes the character and skin ids to the presenter.
 */
#include "Presentation/Screens/SkinEvent/SkinEventCharacterArea.h"

#include "Presentation/Controls/Buttons/SkinPriceButton.h"
#include "Presentation/Controls/Cards/CharacterSkinCard.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/SkinEvent/SkinEventPresenter.h"
#include "Presentation/Texts/T.h"

#include <optional>

namespace Quandrel::Games::Vtx::Screens::SkinEvent {

Ref<SkinEventCharacterArea> SkinEventCharacterArea::Create(const CreateArgs& args) {
    auto area = Control::Create<SkinEventCharacterArea>(args.Control);
    area->Build(args);
    return area;
}

void SkinEventCharacterArea::Build(const CreateArgs& args) {
    SetSizeDelta({ContentWidth, 201});

    const auto card = CreateCard(args);
    // Tested first, so while the event is in progress even an owned character shows no tick. The
    // branches below can rely on the character being unlocked.
    if (args.EventStatus == AppSkinEventStatus::InProgress || args.Character.IsLocked()) {
        return;
    }

    if (args.Character.IsOwned()) {
        CreateTick(args);
    } else if (args.EventStatus == AppSkinEventStatus::Collected) {
        // The card goes along because the discount ribbon is attached to it, not to the area.
        RaiseOnTap(CreatePurchaseButton(args, card), &SkinEventPresenter::PurchaseRequested, args);
    } else {
        RaiseOnTap(CreateCollectButton(args), &SkinEventPresenter::ChooseRequested, args);
    }
}

Ref<Control> SkinEventCharacterArea::CreateCard(const CreateArgs& args) {
    const SkinEventModel::Character& character = args.Character;

    // Stays empty for an unlocked character, so the card is given no unlock text.
    std::optional<Text> unlocksAt;
    if (character.IsLocked()) {
        unlocksAt = Texts().Format(T::screens_skinEvents_locked(args.EventId), character.LevelAvailable);
    }

    return CharacterSkinCard::Create(
        {.Control = {.Parent = this, .Layout = TopLeft(), .Name = "card", .ScaleF = 0.9f},
         .CharacterId = character.CharacterId,
         .CharacterName = Texts().Get(T::meta_characters_skins(character.SkinId, character.CharacterId)),
         .CharacterTexture = TextureLibrary().Character_FullBody(character.CharacterId, character.SkinId),
         .HighlightColor = args.HighlightColor,
         .Material = args.Material,
         .SkinId = character.SkinId,
         .Sprites = args.Sprites,
         .UnlocksAtText = unlocksAt});
}

void SkinEventCharacterArea::CreateTick(const CreateArgs& args) {
    // The pivot is the tick's top edge and y grows upwards, so the tick starts 24.5 above the
    // area's bottom edge and hangs down from there.
    Image::Create({.Control = {.Parent = this, .Layout = BottomCenter().Pivot_TopCenter().Offset(0, 24.5f), .Name = "tick"},
                   .Material = args.Material,
                   .Sprite = args.Sprites->Tick()});
}

Ref<Control> SkinEventCharacterArea::CreateCollectButton(const CreateArgs& args) {
    return Button::Create(
        {.Control = ButtonArgs(),
         .Material = args.Material,
         .Sprites = args.Sprites->Button_On(),
         .Text = Button::DisplayXXS({.Text = Texts().Get("general.actions.choose"), .Color = VtxColors::TextWhite})});
}

Ref<Control> SkinEventCharacterArea::CreatePurchaseButton(const CreateArgs& args, const Ref<Control>& card) {
    const PriceFirm& price = args.Character.Price;
    // As a child of the card, the ribbon shrinks with the card's scale of 0.9: its offset of -6,
    // -7 comes to -5.4, -6.3 in the area.
    SkinPriceButton::CreateDiscountRibbon({.Control = {.Parent = card, .Layout = TopLeft().Offset(-6, -7), .Name = "ribbon"},
                                           .Material = args.Material,
                                           .Price = price,
                                           .Sprites = args.Sprites});
    return SkinPriceButton::Create({.Control = ButtonArgs(), .Material = args.Material, .Price = price, .Sprites = args.Sprites});
}

// Both buttons can share this place and name, because Build creates no more than one of them per
// area.
ControlArgs SkinEventCharacterArea::ButtonArgs() {
    return {.Parent = this,
            .Layout = StretchBottom().Pivot_MiddleCenter().Rect(0.5f, -14, -4),
            .Name = "button",
            .TapAudioClip = Retained(AudioClipLibrary().CharacterInspector_Select(), this)};
}

void SkinEventCharacterArea::RaiseOnTap(const Ref<Control>& button, Request request, const CreateArgs& args) {
    // The ids are bound when the area is built, so the presenter needs no lookup to know which
    // card was tapped.
    button->Tapped().Add(this, Bind(args.Presenter.Get(), request, args.Character.CharacterId, args.Character.SkinId));
}

} // namespace Quandrel::Games::Vtx::Screens::SkinEvent
