/*
 * Builds the celebration of a new character over four frames, then plays it. The card must exist
 * before its texts and its speech bubble, which are its children and start hidden. Celebrate runs
 * the steps one after another: the dark card is thrown in, Unlock lights it up and breaks the
 * padlock, then the coach, the character and the arena follow. Card and portrait have a material
 * each, so that their brightness can be driven separately.
 */
#include "Presentation/Screens/CharacterUnlocked/CharacterUnlockedView.h"

#include "Presentation/Atlases/CharacterUnlocked.h"
#include "Presentation/Controls/Cards/CharacterCard.h"
#include "Presentation/Controls/Messages/SpeechBubble.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/CharacterUnlocked/CharacterUnlockedPresenter.h"

namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked {

namespace {

const auto& atlas = Atlases::CharacterUnlocked::Instance;

// Goes to BuildBackground along with the glow as well as into the card's layout, so both follow a
// change.
constexpr float CardY = -310;

} // namespace

Task<> CharacterUnlockedView::BuildOverFrames() {
    // Kept across the frames, as the card's label and the bubble need it in the third and the
    // coach's text in the fourth.
    const Text name = Texts().Get(T::meta_characters_names(model->CharacterId));
    sfxReveal = AddAudioEmitter(AudioClipLibrary().CharacterUnlocked_CharacterReveal());

    BuildBackground(TextureLibrary().CharacterUnlocked(), atlas.Glow(), CardY);
    BuildPadlockTitle({.Text = Texts().Get("screens.characterUnlocked.title"),
                       .Halftone = atlas.Title_Halftone(),
                       .Locked = atlas.Padlock_Locked(),
                       .Open = atlas.Padlock_Open(),
                       .Chains = atlas.Chains_Broken()});
    // The title, the card under it, what is written on it and beside it, then the arena, the coach and the footer.
    co_await NextBuildFrame();
    BuildCard();
    co_await NextBuildFrame();
    BuildCardTexts(name);
    BuildBanter(name);
    co_await NextBuildFrame();
    newArena = NewArena::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Pivot_TopLeft().Offset(-121, -470), .Name = "newArena"},
         .Material = screenMat},
        model->CharacterId);
    BuildCoach({.Figure = atlas.Coach_Lower(),
                .Sprites = &atlas,
                .Text = Texts().Format("screens.characterUnlocked.coach.text", name),
                .BubbleWidth = 160,
                .BubbleMaxHeight = 120});
    BuildFooter(atlas, {presenter, &CharacterUnlockedPresenter::NextRequested});
    // The card speaks after the coach, whose bubble is drawn after it, and the arena comes in after that.
    shownAfterCoach = {Ref(&charSpeechBubble->Owner()), Ref(&newArena->Owner())};
}

void CharacterUnlockedView::BuildCard() {
    const auto portrait = CharacterCardPlacement::For(model->CharacterId).Portrait;
    // Two materials on one texture: the divider shares the card's and brightens with it, while the
    // portrait can stay a silhouette after the card has begun to light up.
    cardMat = CreateMaterial(screenMat->MainTexture(), ShaderStore::AlphaSelfIllum_MultF4());
    characterMat = CreateMaterial(screenMat->MainTexture(), ShaderStore::AlphaSelfIllum_MultF3_MultFAlpha());

    card = Image::Create({.Control = {.Parent = this,
                                      .Enabled = false,
                                      .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, CardY),
                                      .Name = "card"},
                          .Material = cardMat,
                          .Sprite = atlas.Card()});
    Image::Create({.Control = {.Parent = card, .Layout = TopLeft().Pivot_BottomLeft().Offset(portrait), .Name = "character"},
                   .Material = characterMat,
                   .Sprite = atlas.GetCharacter(model->CharacterId)});
    Image::Create({.Control = {.Parent = card, .Layout = BottomLeft().Offset(8, 87), .Name = "divider"},
                   .Material = cardMat,
                   .Sprite = atlas.Card_Divider()});
}

void CharacterUnlockedView::BuildCardTexts(const Text& name) {
    // One container for the three labels, so that Unlock can show them all with a single call.
    cardTexts = ControlContainer::Create({.Parent = card, .Enabled = false, .Layout = Fill(), .Name = "texts"});

    Label::Create({.Control = {.Parent = cardTexts,
                               .Layout = BottomLeft().Pivot_TopLeft().Offset(19, Select(141.0f, {.jp = 146, .ko = 149.5f})),
                               .Name = "name"},
                   .Text = name,
                   .QdStyle = VtxLabelStyles::DisplayXLItalic(),
                   .CharacterSpacing = -5,
                   .Outline = {VtxColors::StrokeBlack, 3},
                   .Width = 200});
    Label::Create({.Control = {.Parent = cardTexts, .Layout = BottomLeft().Pivot_TopLeft().Offset(15, 108), .Name = "type"},
                   .Text = Texts().Get(model->CharTypeT9nId()),
                   .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                   .CharacterSpacing = -4.18f,
                   .Face = {1},
                   .Outline = {VtxColors::StrokeBlack, 4},
                   .Width = 200});
    Label::Create({.Control = {.Parent = cardTexts, .Layout = BottomLeft().Offset(8, 8).Size(210, 83), .Name = "bio"},
                   .Text = Texts().Get(model->CharacterBioT9NId()),
                   .QdStyle = VtxLabelStyles::ParagraphM(),
                   .AutoSizing = true,
                   .Margin = {15, 5, 10, 5},
                   .Outline = {VtxColors::StrokeBlack_40, 3},
                   .VerticalAlignment = VerticalTextAlignment::Middle,
                   .WordWrapping = true});
}

void CharacterUnlockedView::BuildBanter(const Text& name) {
    const auto place = CharacterCardPlacement::For(model->CharacterId).Bubble;
    charSpeechBubble = SpeechBubble::Create(
        {.Control = {.Parent = card,
                     .Layout = TopLeft().Pivot_BottomLeft().Offset(place).Width(CharacterCardPlacement::BubbleWidth),
                     .Name = "charSpeechBubble"},
         .Connector = {.Flip = true, .Side = SpeechBubble::ConnectorSide::Left},
         .MaxHeight = 150,
         .MinHeight = 75,
         .Sprites = &atlas,
         .Text = {Texts().GetRandom(model->CharacterBanterT9NId())},
         .Texture = screenMat->MainTexture(),
         .Title = Texts().Format("screens.characterUnlocked.character.banter.title", name)});
    // As a child of the card it would come in with it; Celebrate enables it once the coach is
    // done.
    charSpeechBubble->Disable();
}

IPromise<> CharacterUnlockedView::Celebrate() {
    AnimateTitle(0.2f);
    // Makes the portrait a silhouette before the card is thrown in, so that its colours do not
    // give the character away.
    UpdateCharColor(0);
    // Not awaited, so its delay runs alongside the throw that starts on the next line.
    sfxReveal->Play({.Delay = 0.75f});
    // The card brightens a little on its way, but stays dim: at a progress of 0.5 its brightness
    // is 0.2 + 0.1 = 0.3.
    co_await ThrowCardIn(card, [this](float progress) { UpdateCardColor(0.2f + 0.2f * progress); });
    // Not awaited either: the wobble starts together with the scaling to normal size.
    Wobble(card);
    co_await card->ScaleTo(0.2f, 1);

    co_await Wait(0.8f);
    co_await Unlock();

    co_await Wait(0.5f);
    co_await AnimateCoach();
    charSpeechBubble->Enable();
    co_await charSpeechBubble->AnimateIn();

    co_await Wait(0.2f);
    co_await newArena->AnimateIn();
    co_await Wait(0.8f);
    AnimateFooter();
}

IPromise<> CharacterUnlockedView::Unlock() {
    LightGlow();
    // The value rises to 1 here and falls back to 0 in the second tween. Only this one sets the
    // colours, so the card shrinks back but stays lit.
    co_await card->Tween(0.125f, [this](float value) {
        SwellCard(value);
        UpdateCardColor(0.3f + 0.7f * value);
        UpdateCharColor(value);
    });

    // Texts and padlock change at the peak, between the two tweens, when the card is at its
    // largest.
    cardTexts->Enable();
    BreakPadlock();
    co_await card->Tween(0.125f, [this](float value) { SwellCard(value); }, 1, 0);
}

// At 0 the card is upright at its normal size, at 1 it is turned by 5 degrees and 1.3 times as
// large; 0.5 gives 2.5 degrees and 1.15.
void CharacterUnlockedView::SwellCard(float amount) {
    card->SetLocalRotEulerZ(5 * amount);
    card->SetScaleF(1 + 0.3f * amount);
}

void CharacterUnlockedView::UpdateCardColor(float brightness) {
    cardMat->SetColor(ShaderProps::Color, {brightness, brightness, brightness});
}

void CharacterUnlockedView::UpdateCharColor(float amount) {
    // Starts at 0.06 instead of 0, so the silhouette is not quite black; an amount of 0.5 gives
    // 0.06 + 0.47 = 0.53.
    const float brightness = 0.06f + 0.94f * amount;
    characterMat->SetColor(ShaderProps::Color, {brightness, brightness, brightness});
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterUnlocked
