/*
 * Draws a character's card and lets it be redrawn for another character in place. Build makes the
 * parts from back to front; Redraw later swaps the portrait, badge and bubble and updates the
 * labels, hexagons and power meter that stay. PrepareRedraw can do the costly work ahead, over
 * several frames, by making hidden parts and keeping them in prepared. Redraw uses those if they
 * match its model and otherwise makes its own, so preparing is optional. The speech bubble may be
 * missing, and the code that touches it checks for that.
 */
#include "Presentation/Controls/Cards/CharacterCard.h"

#include "Presentation/Controls/Backgrounds/RarityHexagons.h"
#include "Presentation/Controls/Badges/RarityBadge.h"
#include "Presentation/Controls/Messages/SpeechBubble.h"
#include "Presentation/Gui.h"

#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

// The left edge of each portrait, measured from the card's left edge: -18 starts the picture 18
// outside the card.
float PortraitX(CharacterId id) {
    switch (id) {
    case CharacterId::Brody: return -38;
    case CharacterId::Nana: return -18;
    case CharacterId::Jiyu: return -11.5f;
    case CharacterId::Romy: return -42;
    case CharacterId::Cho: return -28.5f;
    default: return 8;
    }
}

template <class Part>
void Replace(Ref<Part>& part, const Ref<Part>& replacement) {
    // A new part is added in front of its siblings, so it has to take over the old part's index,
    // read before that part is disposed of, to keep the drawing order. Both parts must exist.
    replacement->SetSiblingIndex(part->SiblingIndex());
    std::exchange(part, replacement)->Dispose();
}

/// A part made hidden ahead, shown, if there is one.
template <class Part>
Ref<Part> Shown(Ref<Part> part) {
    if (part) {
        part->Enable();
    }
    return part;
}

// The badge and the bubble of a prepared redraw may be null, so a missing part is passed over.
template <class Part>
void LetGo(const Ref<Part>& part) {
    if (part) {
        part->Dispose();
    }
}

} // namespace

CharacterCardPlacement CharacterCardPlacement::For(CharacterId id) {
    // All the faces are at one height, and the bubble keeps to the edge of the card, below them.
    return {.Portrait = {PortraitX(id), -173}, .Bubble = {196, -176}};
}

Ref<CharacterCard> CharacterCard::Create(const CreateArgs& args, const CharacterCardModel& model) {
    auto card = Control::Create<CharacterCard>(args.Control);
    card->Build(args, model);
    return card;
}

void CharacterCard::Build(const CreateArgs& args, const CharacterCardModel& model) {
    SetSizeDelta({226, 277});
    // Set before any part is made, because the Create helpers below read both members.
    commonMat = args.CommonMat;
    sprites = args.Sprites;

    // Only the material is kept, since Redraw recolours the hexagons instead of making them anew.
    hexagonMaterial = RarityHexagons::Create({.Parent = this, .Layout = TopLeft().Offset(8, -8), .Name = "hexagons"},
                                             commonMat->MainTexture(), sprites->PowerPack_Card_Hexagons(), model.Rarity)
                          ->Material();
    CreatePicture("topFront", {0, 0}, sprites->PowerPack_Card_TopFront());
    CreatePicture("upgradeBottom", {0, -182}, sprites->PowerPack_Card_Upgrade_Bottom());
    characterImage = CreatePortrait(model.Id);
    CreatePicture("divider", {8, -159}, sprites->Card_Divider());

    powerMeter = PowerMeter::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(-7, -199)},
                                     .Material = commonMat,
                                     .Sprites = sprites,
                                     .WithAudio = args.WithAudio},
                                    model.Power);
    CreateLabels(model);
    // Remembered so that Redraw and PrepareRedraw can tell whether the badge has to change.
    rarity = model.Rarity;
    rarityBadge = CreateRarityBadge(model.Rarity);
    speechBubble = CreateSpeechBubble(model, true);
}

void CharacterCard::CreatePicture(const char* name, Engine::Vector2 offset, const Sprite& sprite) {
    Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(offset.x, offset.y), .Name = name},
                   .Material = commonMat,
                   .Sprite = sprite});
}

void CharacterCard::CreateLabels(const CharacterCardModel& model) {
    nameLabel = Label::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Offset(17, Select(-135.0f, {.jp = -130, .ko = -131})), .Name = "name"},
         .Text = Texts().Get(T::meta_characters_names(model.Id)),
         .QdStyle = VtxLabelStyles::DisplayXLItalic(),
         .CharacterSpacing = -4,
         .Face = {0.5f},
         .Outline = {VtxColors::StrokeDkGrey, 3},
         .Width = 200});

    const float typeY = Select(-6.0f, {.jp = -13.5f, .ko = -14.5f});
    // Hangs from the bottom left of the name, so it follows the name's position. Its left edge
    // comes to 17 - 4 = 13 from the card's.
    characterTypeLabel =
        Label::Create({.Control = {.Parent = nameLabel, .Layout = BottomLeft().Offset(-4, typeY), .Name = "type"},
                       .Text = Texts().Get(model.TypeT9nId()),
                       .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                       .CharacterSpacing = 1,
                       .Face = {1.5f},
                       .Outline = {VtxColors::StrokeDkGrey, 4.5f},
                       .Width = 200});
}

Ref<Image> CharacterCard::CreatePortrait(CharacterId id, bool enabled) {
    const auto place = CharacterCardPlacement::For(id).Portrait;
    // The pivot is at the bottom left, so portraits of different heights all stand on the same
    // line.
    return Image::Create({.Control = {.Parent = this,
                                      .Enabled = enabled,
                                      .Layout = TopLeft().Pivot_BottomLeft().Offset(place.x, place.y),
                                      .Name = "characterImage"},
                          .Material = commonMat,
                          .Sprite = sprites->Character(id)});
}

Ref<RarityBadge> CharacterCard::CreateRarityBadge(CharacterRarity rarity, bool enabled) {
    return RarityBadge::Create({.Control = {.Parent = this, .Enabled = enabled, .Layout = TopLeft().Offset(-12, 12)},
                                .Material = commonMat,
                                .Sprites = sprites},
                               rarity);
}

Ref<SpeechBubble> CharacterCard::CreateSpeechBubble(const CharacterCardModel& model, bool enabled) {
    // A character without banter has no bubble at all, so speechBubble stays null until a redraw
    // brings some.
    if (!model.Banter) {
        return nullptr;
    }

    const auto place = CharacterCardPlacement::For(model.Id).Bubble;
    const Text name = Texts().Get(T::meta_characters_names(model.Id));
    return SpeechBubble::Create(
        {.Control = {.Parent = this,
                     .Enabled = enabled,
                     .Layout = TopLeft().Pivot_BottomLeft().Offset(place.x, place.y).Width(CharacterCardPlacement::BubbleWidth),
                     .Name = "speechBubble"},
         .Connector = {.Flip = true, .Side = SpeechBubble::ConnectorSide::Left},
         .MaxHeight = 150,
         .MinHeight = 75,
         .Sprites = sprites,
         .Text = {*model.Banter},
         .Texture = commonMat->MainTexture(),
         .Title = Texts().Format("screens.powerPackOpening.characterCardReveal.banter.title", name)});
}

// The model is taken by value because the coroutine still reads it after its waits, when a
// caller's object could be gone. The work is split in three: parts and texts at once, text shaping
// a frame later, and the filling ahead a frame after that.
IPromise<> CharacterCard::PrepareRedraw(CharacterCardModel model) {
    // Only one redraw is kept ready at a time, so the hidden parts of an earlier one are disposed
    // of first.
    LetGoPrepared();
    prepared = Prepared{.Id = model.Id,
                        .Portrait = CreatePortrait(model.Id, false),
                        .Rarity = model.Rarity,
                        .Badge = model.Rarity != rarity ? CreateRarityBadge(model.Rarity, false) : nullptr,
                        .Banter = model.Banter,
                        .Bubble = CreateSpeechBubble(model, false),
                        .Name = Texts().Get(T::meta_characters_names(model.Id)),
                        .Type = Texts().Get(model.TypeT9nId())};

    // Copied before the first wait, because a Redraw may empty prepared while this coroutine is
    // suspended.
    const Text name = prepared->Name;
    const Text type = prepared->Type;

    co_await WaitForNextFrame();
    nameLabel->PrepareText(name);
    characterTypeLabel->PrepareText(type);
    powerMeter->PrepareRedraw(model.Power);

    co_await WaitForNextFrame();
    nameLabel->FillAheadFor(name);
    characterTypeLabel->FillAheadFor(type);
    powerMeter->FillRedrawAhead(model.Power);
}

std::optional<CharacterCard::Prepared> CharacterCard::TakePrepared(const CharacterCardModel& model) {
    // Rarity and power are not compared: Redraw checks the badge's rarity itself and gives the
    // meter the power of its own model.
    if (prepared && prepared->Id == model.Id && prepared->Banter == model.Banter) {
        // Emptying the slot hands the parts to the caller, so they can't be used or disposed of
        // twice.
        return std::exchange(prepared, std::nullopt);
    }
    // Parts prepared for Nana are of no use to a redraw for Romy, so they go and Redraw makes
    // everything itself.
    LetGoPrepared();
    return std::nullopt;
}

void CharacterCard::LetGoPrepared() {
    if (const std::optional<Prepared> unused = std::exchange(prepared, std::nullopt)) {
        LetGo(unused->Portrait);
        LetGo(unused->Badge);
        LetGo(unused->Bubble);
    }
}

void CharacterCard::Redraw(const CharacterCardModel& model) {
    std::optional<Prepared> made = TakePrepared(model);
    characterTypeLabel->SetText(made ? std::move(made->Type) : Texts().Get(model.TypeT9nId()));
    nameLabel->SetText(made ? std::move(made->Name) : Texts().Get(T::meta_characters_names(model.Id)));
    Replace(characterImage, made ? Shown(made->Portrait) : CreatePortrait(model.Id));
    const Ref<RarityBadge> preparedBadge = made && made->Rarity == model.Rarity ? made->Badge : nullptr;
    // Stores the new rarity and compares the old one in a single step. A card that goes from one
    // character to another of equal rarity keeps its badge.
    if (std::exchange(rarity, model.Rarity) != model.Rarity) {
        Replace(rarityBadge, preparedBadge ? Shown(preparedBadge) : CreateRarityBadge(model.Rarity));
    } else {
        LetGo(preparedBadge);
    }
    RarityHexagons::Recolor(*hexagonMaterial, model.Rarity);
    powerMeter->Redraw(model.Power);

    // Replace can't be used for the bubble, since either the old or the new one may be null.
    if (speechBubble) {
        speechBubble->Dispose();
    }
    speechBubble = made ? Shown(made->Bubble) : CreateSpeechBubble(model, true);
}

void CharacterCard::ShowSpeechBubble(bool show) {
    if (!speechBubble) {
        return;
    }

    if (show) {
        // The tweens go first; one still running from AnimateSpeechBubble would overwrite the
        // scale and alpha set below.
        speechBubble->DestroyAllTweens();
        speechBubble->SetScaleF(1);
        speechBubble->SetAlpha(1);
    }
    speechBubble->SetEnabled(show);
}

Ref<Engine::SceneObject> CharacterCard::SpeechBubblePart() const {
    // Redraw disposes of the bubble, so ask for this again after each redraw.
    return speechBubble ? Ref(&speechBubble->Owner()) : Ref<Engine::SceneObject>();
}

void CharacterCard::AnimateSpeechBubble() {
    // Acts only on a hidden bubble, so a second call while it is coming in does not start it over.
    // Build and Redraw leave the bubble showing, so hide it with ShowSpeechBubble(false) first.
    if (speechBubble && !speechBubble->Enabled()) {
        speechBubble->Enable();
        speechBubble->AnimateIn();
    }
}

} // namespace Quandrel::Games::Vtx
