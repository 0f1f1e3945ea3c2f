/*
 * Lays out the two players' halves of the screen and plays the search from opening to match.
 * AnimateIn asks the presenter for the match, spins the carousel and reports with ReadyToShowUser;
 * the presenter answers with MatchMade, and Reveal ends by calling PlayRequested.
 * ShapeOpponentAhead prepares the opponent's texts and header in the meantime, and MatchMade makes
 * the header itself if that has not happened yet. StopMatchmaking sets isStopped and drops the
 * waits that carry the sequence.
 */
#include "Presentation/Screens/Matchmaking/MatchmakingView.h"

#include "Presentation/Atlases/Matchmaking.h"
#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Presentation/Controls/Backgrounds/PlayerBackground.h"
#include "Presentation/Controls/Badges/PowerBall.h"
#include "Presentation/Controls/Buttons/NavFooters.h"
#include "Presentation/Controls/Effects/SlideIn.h"
#include "Presentation/Controls/Messages/SpeechBubble.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Gui.h"
#include "Presentation/Resources/CharacterPowerBallOffsets.h"
#include "Presentation/Screens/Matchmaking/CharacterCarousel.h"
#include "Presentation/Screens/Matchmaking/MatchmakingPresenter.h"
#include "Presentation/Screens/Matchmaking/PlayerHeader.h"
#include "Presentation/Screens/Matchmaking/Searching.h"
#include "Presentation/Screens/Matchmaking/SwitchArenaButton.h"
#include "Presentation/Texts/T.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::Matchmaking {

namespace {

const auto& atlas = Atlases::Matchmaking::Instance;

constexpr float CharacterHeight = 291;
constexpr float HeaderHeight = 75;

// All figures share one canvas, so this place is clear of every one of them.
constexpr Engine::Vector2 SpeechBubbleOffset{108, 6}; // player 1's, from the top centre of the figure

/// After the frame that finds the opponent, which also opens the screen, and well before the player's figure pops.
constexpr int FramesBeforeShaping = 10;

Text BanterTitle(CharacterId speaker) {
    return Control::Texts().Format("screens.matchmaking.banter.title", Control::Texts().Get(T::meta_characters_names(speaker)));
}

} // namespace

Task<> MatchmakingView::BuildOverFrames() {
    commonMat = CreateMaterial(TextureLibrary().Matchmaking(), ShaderStore::AlphaSelfIllum());
    sfxVersus = AddAudioEmitter(AudioClipLibrary().Matchmaking_Vs());
    // Distance from the top anchor down to the line between the halves. Offsets downwards are
    // negative, so -screenMiddle puts a control on the line. With a scaled height of 700 and a top
    // margin of 47 it is (700 - 47 - 53) * 0.5 = 300. It must be set before the builders below,
    // which place things by it.
    screenMiddle = (DeviceScreen::Instance()->ScreenSizeScaled.y - SafeAreaMarginTopScaled() - 53) * 0.5f;

    // The two players' halves and the line between them, then the search, the header and the buttons. The sparkles on the
    // line draw their turns from the game's numbers in the first, before anything that the next frame runs does, so that
    // they are turned as they were when the screen was made in one frame.
    BuildBackgrounds();
    BuildCharacters();
    BuildVersus();
    co_await NextBuildFrame();

    searching = Searching::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Pivot_MiddleLeft().Offset(0, -(screenMiddle + 85)), .Name = "searching"},
         .Texture = commonMat->MainTexture(),
         .Title = Texts().Get("screens.matchmaking.searching.title")},
        model->Rank);
    PlayerHeader::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, -9), .Name = "playerHeader1"},
                          .Material = commonMat,
                          .PlayerNum = 1},
                         model->Player1);

    BuildFooter();
    BuildSwitchArenaButton();
}

void MatchmakingView::BuildBackgrounds() {
    const float marginTop = SafeAreaMarginTopScaled();

    CreatePlayerBackground({.Control = {.Parent = this,
                                        .Layout = Fill().Rect(0, screenMiddle, 0, -SafeAreaMarginBotScaled()).Pivot_TopCenter(),
                                        .Name = "backgroundP2"},
                            .Color = QdColor::FromHex("00003E"),
                            .RenderQueue = commonMat->RenderQueue(),
                            .Texture = TextureLibrary().MatchResults_Background_P2(),
                            .TextureOffsetX = 0.09f});
    // Keeps a place among the children between the two backgrounds. The opponent's ground is not
    // known until MatchMade, and if added straight to the view then, it would come after
    // everything built here.
    homeGround2Slot = ControlContainer::Create({.Parent = this, .Layout = Fill(), .Name = "homeGround2Slot"});
    CreatePlayerBackground({.Control = {.Parent = this,
                                        .Layout = StretchTop().Rect(0, marginTop, 0, marginTop + screenMiddle),
                                        .Name = "backgroundP1"},
                            .Color = QdColor::FromHex("6F007E"),
                            .RenderQueue = commonMat->RenderQueue(),
                            .Texture = TextureLibrary().MatchResults_Background_P1(),
                            .TextureOffsetX = 0.45f});
    CreateHomeGround({.Parent = this, .Layout = TopCenter().Pivot_BottomCenter().Offset(0, -screenMiddle), .Name = "homeGround1"},
                     model->Player1.CharacterId);
}

void MatchmakingView::BuildCharacters() {
    const MatchmakingModel::Player& player = model->Player1;
    // The figure has to fit between the header and the middle line. With screenMiddle at 300 that
    // leaves 225, so the scale is 225 / 291, about 0.77; from 366 upwards it stays at 1.
    const float characterScale = std::min(1.0f, (screenMiddle - HeaderHeight) / CharacterHeight);

    // Pivoted at its bottom edge, the figure stands one unit above the middle line. It is as far
    // left of the centre as the carousel's figures are right of it.
    character1 = Image::Create(
        {.Control = {.Parent = this,
                     .Layout = TopCenter().Pivot_BottomCenter().Offset(-CharacterCarousel::CharOffsetX, -(screenMiddle - 1)),
                     .Name = "character1",
                     .ScaleF = characterScale},
         .Texture = TextureLibrary().Character_FullBody(player.CharacterId, player.SkinId)});

    const auto ballOffset = CharacterPowerBallOffsets::GetFor_Matchmaking_P1(player.CharacterId, player.SkinId);
    // As a child of the figure, the ball moves and scales with it. It stays disabled until
    // PopCharacter slides it in.
    powerBall1 = PowerBall::Create({.Control = {.Parent = character1,
                                                .Enabled = false,
                                                .Layout = TopRight().Offset(ballOffset),
                                                .Name = "powerBall1",
                                                .ScaleF = 0.75f},
                                    .Material = commonMat,
                                    .PowerLevel = player.PowerLevel,
                                    .Sprite = atlas.PowerMeter_PowerBall()});
    AddChild(powerBall1->Owner(), true);

    speechBubble1 = Create_SpeechBubble(1, character1, player);

    character2Carousel = CharacterCarousel::Create({.Control = {.Parent = this,
                                                                .Layout = BottomCenter().Offset(0, -SafeAreaMarginBotScaled()),
                                                                .Name = "carousel",
                                                                .ScaleF = characterScale},
                                                    .Texture = commonMat->MainTexture()});
}

void MatchmakingView::BuildVersus() {
    const auto divide = ImagePillarbox::Create(
        {.Control = {.Parent = this, .Layout = StretchTop().Pivot_MiddleCenter().Rect(0, -screenMiddle, 0, 0), .Name = "divide"},
         .Material = commonMat,
         .Sprites = atlas.Divider_Gold_Mid()});

    // A material of its own lets the smash fade apart from the text and the divider, which share
    // commonMat. At scale 0 it is not seen until BurstVersus.
    versusSmash =
        Image::Create({.Control = {.Parent = divide, .Layout = MiddleCenter().Offset(3, 8), .Name = "versus", .ScaleF = 0},
                       .Material = CreateMaterial(commonMat->MainTexture()),
                       .Sprite = atlas.Vs_Smash()});
    versusSmash->SetAlpha(0.2f);

    versusText = Image::Create({.Control = {.Parent = divide,
                                            .Enabled = false,
                                            .Layout = MiddleCenter().Pivot_MiddleRight().Offset(28, 5),
                                            .Name = "vs",
                                            .ScaleF = 0.4f},
                                .Material = commonMat,
                                .Sprite = atlas.Vs_Vs()});

    const auto addSparkle = [this](int index, Engine::Vector2 offset, float scale) {
        versusSparkles.Add(Sparkle::Create({.Control = {.Parent = versusText,
                                                        .Enabled = false,
                                                        .Layout = BottomCenter().Pivot_MiddleCenter().Offset(offset),
                                                        .Name = Format("sparkle{0:00}", index),
                                                        .ScaleF = scale},
                                            .Alpha = 0.8f,
                                            .Sprite = atlas.Vs_Sparkle(),
                                            .Texture = commonMat->MainTexture()}));
    };
    addSparkle(0, {-32, 47}, 1);
    addSparkle(1, {25, 35}, 0.8f);
}

void MatchmakingView::BuildFooter() {
    if (!model->ShowBackButton) {
        // The null footer lets AnimateIn call AnimateOut without asking whether there is a back
        // button.
        navFooterLeft = Make<NullNavFooterLeft>(this);
        return;
    }

    navFooterLeft =
        NavFooterLeft::Create({.Control = {.Parent = this, .Layout = StretchBottom().Rect(0, -SafeAreaMarginBotScaled(), 0, 80)},
                               .LeftSprites = &atlas,
                               .Material = commonMat});
    navFooterLeft->BackRequested().Add(this, {presenter, &MatchmakingPresenter::BackRequested});
}

void MatchmakingView::BuildSwitchArenaButton() {
    // The distance from the right edge differs for jp and tr. The y offset below puts the button
    // 64 above the middle line: with screenMiddle at 300 it is -236.
    const float x = Select(-62.0f, {.jp = -66, .tr = -68});
    switchArenaButton =
        SwitchArenaButton::Create({.Control = {.Parent = this,
                                               .Enabled = false,
                                               .Layout = TopRight().Pivot_MiddleCenter().Offset(x, 64 - screenMiddle),
                                               .Name = "switchArena"},
                                   .CommonMat = commonMat});
    switchArenaButton->TouchStarted().Add(this, {presenter, &MatchmakingPresenter::SwitchArenaRequested});
}

Ref<SpeechBubble> MatchmakingView::Create_SpeechBubble(int playerNum, const Ref<Control>& character,
                                                       const MatchmakingModel::Player& player) {
    const bool isP1 = playerNum == 1;
    // The opponent's bubble mirrors the player's: x changes sign and the pivot moves to the other
    // top corner, so (108, 6) becomes (-108, 6) and the bubble extends away from the figure's
    // middle.
    const auto beside = isP1 ? TopCenter().Pivot_TopLeft().Offset(SpeechBubbleOffset).Width(135)
                             : TopCenter().Pivot_TopRight().Offset(-SpeechBubbleOffset.x, SpeechBubbleOffset.y).Width(135);
    auto bubble = SpeechBubble::Create(
        {.Control = {.Parent = character, .Layout = beside, .Name = Format("speechBubble{0}", playerNum)},
         .Connector = {.Flip = true, .Side = isP1 ? SpeechBubble::ConnectorSide::Left : SpeechBubble::ConnectorSide::Right},
         .MaxHeight = 120,
         .MinHeight = 75,
         .Sprites = &atlas,
         .Text = {player.Banter.value_or(Text::Empty)},
         .Texture = commonMat->MainTexture(),
         .Title = BanterTitle(player.CharacterId)});
    // Both bubbles are made ahead of use and stay hidden until Reveal enables them in turn.
    bubble->Disable();
    return bubble;
}

Task<> MatchmakingView::OnOpen(bool) {
    // Not awaited, so the opening completes while the whole sequence runs on.
    AnimateIn(0.6f);
    return Task<>::CompletedTask();
}

IPromise<> MatchmakingView::AnimateIn(float delay) {
    HapticGenerator().Prepare();
    BackgroundAudioPlayer().Play_Matchmaking();
    searching->SetAlpha(0);

    // The frame that opens the screen draws all of it for the first time, so the match is asked for in the next, which has
    // little else to do, and long before the opponent is revealed.
    const IPromise<> delayed = Wait(delay);
    // The delay is already running, so this frame counts towards it instead of lengthening it.
    co_await WaitForNextFrame();
    presenter->MatchRequestedAsync();
    // A failing request can stop the view inside the call above. The delay's wait is then already
    // destroyed, and nothing more may start.
    if (isStopped) {
        co_return;
    }

    co_await delayed;
    navFooterLeft->AnimateOut(2);
    PopCharacter();
    co_await BurstVersus();
    // A stop may come during the burst. Going on would start the spin and its sound on a screen
    // that is being left.
    if (isStopped) {
        co_return;
    }

    searching->Animate();
    OfferArenaSwitch();
    // Stays pending if the carousel is stopped, and then ReadyToShowUser is not reached.
    co_await character2Carousel->RotateCharacters(model->TimeToWait);
    presenter->ReadyToShowUser();
}

IPromise<> MatchmakingView::PopCharacter() {
    // The pop is relative to the scale that BuildCharacters chose: a figure at 0.8 swells to 0.88
    // and settles back at 0.8.
    const float scale = character1->Scale().x;
    co_await character1->ScaleTo(0.1f, 1.1f * scale, {.Delay = 0.1f});
    co_await character1->ScaleTo(0.1f, scale, {.Easing = Ease::OutBack});

    SlideInFromLeft(powerBall1, {.Time = 0.2f, .Delay = 0.1f});
}

IPromise<> MatchmakingView::BurstVersus() {
    versusSmash->FadeTo(0.22f, 1);
    ScaleTo_WithBounce(versusSmash, {.Time1 = 0.2f, .Time2 = 0.1f, .Scale1 = 1.3f});
    // Neither smash animation is awaited, so the text comes in while the smash is still growing:
    // its first phase takes 0.2 seconds, and the text starts after 0.15.
    co_await Wait(0.15f);

    sfxVersus->Play();
    versusText->Enable();
    co_await ScaleTo_WithBounce(versusText, {.Time = 0.3f});

    versusSparkles.Enable();
    versusSparkles.Rotate(0, -70);
}

IPromise<> MatchmakingView::OfferArenaSwitch() {
    co_await Wait(0.7f);
    switchArenaButton->AnimateIn();
}

// The card is taken by value, because the coroutine runs on for several frames after the caller's
// temporary is gone.
IPromise<> MatchmakingView::ShapeOpponentAhead(MatchmakingModel::Player player2) {
    co_await WaitForFrames(FramesBeforeShaping);
    Label::PrepareText(PlayerHeader::NameLabel(player2.Name));
    co_await WaitForNextFrame();
    // The name, the title and the header each get a frame of their own, which spreads the cost.
    // This has to be the same title that Create_SpeechBubble asks for later, or the preparation is
    // wasted.
    Label::PrepareText(Callout::TitleLabel(BanterTitle(player2.CharacterId)));
    co_await WaitForNextFrame();
    // MatchMade may have come first and made the header; a second one would lie over it.
    if (!playerHeader2) {
        playerHeader2 = CreateOpponentHeader(player2);
        playerHeader2->Disable();
    }
}

Ref<PlayerHeader> MatchmakingView::CreateOpponentHeader(const MatchmakingModel::Player& player2) {
    return PlayerHeader::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Offset(0, -(screenMiddle + 63)), .Name = "playerHeader2"},
         .Material = commonMat,
         .PlayerNum = 2},
        player2);
}

void MatchmakingView::MatchMade(const MatchmakingModel::Player& player2) {
    // Has to come before Reveal, which hangs the second bubble on the image selected here.
    character2Carousel->SelectCharacter(player2.CharacterId, player2.SkinId, player2.PowerLevel);
    searching->AnimateOut();

    const auto homeGround = CreateHomeGround(
        {.Parent = homeGround2Slot, .Layout = BottomCenter().Offset(0, -SafeAreaMarginBotScaled()), .Name = "homeGround2"},
        player2.CharacterId);
    homeGround->SetAlpha(0);
    homeGround->FadeTo(0.4f, 1);

    if (!playerHeader2) {
        playerHeader2 = CreateOpponentHeader(player2);
    }
    // A header made ahead was left disabled.
    playerHeader2->Enable();
    playerHeader2->AnimateIn(0.3f);

    Reveal(player2);
}

// The card is copied, since the reference that MatchMade was given may not outlast the first wait.
IPromise<> MatchmakingView::Reveal(MatchmakingModel::Player player2) {
    // The opponent's bubble stays hidden until after their figure is revealed, so it is made in the frame after this one,
    // which has little else to do, rather than beside their header.
    const IPromise<> revealing = Wait(0.6f);
    co_await WaitForNextFrame();
    const Ref<SpeechBubble> speechBubble2 = Create_SpeechBubble(2, character2Carousel->SelectedImage(), player2);
    // Waits for what is left of the 0.6 seconds counted from the start, so making the bubble does
    // not put off the reveal.
    co_await revealing;
    co_await character2Carousel->RevealCharacter();

    speechBubble1->Enable();
    // Not awaited, so the half second until the opponent's bubble counts from the start of this
    // animation and not from its end.
    speechBubble1->AnimateIn();
    co_await Wait(0.5f);

    speechBubble2->Enable();
    co_await speechBubble2->AnimateIn();
    co_await Wait(2.5f);

    BackgroundAudioPlayer().Stop(3);
    presenter->PlayRequested();
}

void MatchmakingView::StopMatchmaking() {
    // The flag covers what destroyed waits do not: AnimateIn reads it after steps that may have
    // stopped the view, and UnableToGetMatch reads it to stay silent.
    isStopped = true;
    DisableTouchInput();
    DestroyAllWaits();
    character2Carousel->Stop();
}

void MatchmakingView::UnableToGetMatch() {
    // The message appears at most once, and not at all after the player has gone back, since both
    // ways set isStopped.
    if (!isStopped) {
        StopMatchmaking();
        MessageBoxes::Matchmaking_Failed({presenter, &MatchmakingPresenter::ErrorAcknowleged});
    }
}

void MatchmakingView::ShowArenaSwitchButton(ArenaId arenaId) {
    // Only sets the arena; OfferArenaSwitch animates the button in.
    switchArenaButton->SetArenaId(arenaId);
}

void MatchmakingView::SetArenaImage_Character() {
    switchArenaButton->SetArena_Character();
}

void MatchmakingView::SetArenaImage_Coach() {
    switchArenaButton->SetArena_Coach();
}

} // namespace Quandrel::Games::Vtx::Screens::Matchmaking
