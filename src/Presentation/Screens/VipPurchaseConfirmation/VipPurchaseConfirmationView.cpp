/*
 * Builds the page that follows a VIP purchase and plays its opening sequence. Build lays out the
 * controls, with those that are animated later left hidden, and OnOpen starts AnimateIn, a
 * coroutine that brings in title, tray, rewards, button and coach one after another. The reward
 * count and the tray's contents come from the model. Button and tray both lead to the same
 * presenter call, and taps are let in once the button shows, before the coach has arrived.
 */
#include "Presentation/Screens/VipPurchaseConfirmation/VipPurchaseConfirmationView.h"

#include "Presentation/Atlases/VipPurchaseConfirmation.h"
#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Presentation/Controls/Effects/SlideIn.h"
#include "Presentation/Controls/Effects/VipSparkles.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/VipPurchaseConfirmation/VipPurchaseConfirmationPresenter.h"

#include <array>

namespace Quandrel::Games::Vtx::Screens::VipPurchaseConfirmation {

namespace {

const auto& atlas = Atlases::VipPurchaseConfirmation::Instance;

// Seconds by which the title's word and the passes trail the logo; both use it, so they start
// together.
constexpr float SecondLineDelay = 0.12f;

// Starts the image one full height below its resting place and lifts it to y = 0, so an image 200
// high begins at -200. The promise ends with the move, which lets a caller wait for it or run it
// beside another.
IPromise<> RiseFromBelow(const Ref<Image>& image) {
    image->Enable();
    image->SetAnchoredPosY(-image->Height());
    return image->MoveTo(0.2f, {.y = 0}, {.Easing = Ease::OutQuad});
}

} // namespace

void VipPurchaseConfirmationView::Build() {
    BackgroundAudioPlayer().Play_Main(1.5f);

    // These five are the clips that the opening sequence plays. Keep the list in step with the
    // PlayAudioClip calls below.
    const auto& clips = AudioClipLibrary();
    for (const auto& clip : {clips.Common_Flock(), clips.Common_Twinkle(), clips.Matchmaking_CarouselFlick(),
                             clips.Matchmaking_Vs(), clips.MatchResults_TrophyIn()}) {
        clip->Retain(this);
    }
    // Has to exist before the builders run, since they take either this material or its texture.
    commonMat = CreateMaterial(TextureLibrary().VipPurchaseConfirmation(), ShaderStore::AlphaSelfIllum());

    // Siblings are drawn in the order in which they are created, so this order is also the
    // stacking order, with the background at the very back.
    BuildBackground();
    BuildTitle();
    BuildHeadline();
    BuildRewards();
    BuildTray();
    BuildCoach();
    BuildButton();
}

void VipPurchaseConfirmationView::BuildBackground() {
    const auto hexagon = TextureLibrary().VipConversion_Hexagon();
    // The pattern gets a material of its own because the tiling is set on the material; on the
    // shared one it would affect the other images too.
    const auto material = CreateMaterial(hexagon, ShaderStore::AlphaSelfIllum());
    // Repeats the hexagons at their natural size instead of stretching them: a screen 400 wide
    // with a texture 100 wide gives 4 repeats across.
    material->SetMainTextureTiling(DeviceScreen::Instance()->ScreenSizeScaled / hexagon->Size());

    const auto background =
        Image::Create({.Control = {.Parent = this, .Layout = FullScreen(), .Name = "background"}, .Material = material});
    // Stretches across the full width but keeps the sprite's own height.
    const Sprite gradient = atlas.VIPconfirm_LowerGradient();
    Image::Create(
        {.Control = {.Parent = background, .Layout = StretchBottom().Rect(0, 0, 0, gradient.Size().y), .Name = "gradientBottom"},
         .Material = commonMat,
         .Sprite = gradient});
}

// The word is laid out first, because its measured width decides where the logo and the passes go.
// The area is sized last, once the three parts are in place.
void VipPurchaseConfirmationView::BuildTitle() {
    const auto area = ControlContainer::Create({.Parent = this, .Layout = TopCenter().Offset(0, -55), .Name = "titleArea"});
    titleHalftone = Image::Create({.Control = {.Parent = area, .Enabled = false, .Layout = TopCenter(), .Name = "titleHalftone"},
                                   .Material = commonMat,
                                   .Sprite = atlas.VIPconfirm_Halftone()});
    title1 = Image::Create({.Control = {.Parent = area,
                                        .Enabled = false,
                                        .Layout = TopCenter().Pivot_TopLeft().Offset(0, 4),
                                        .Name = "title1",
                                        .ScaleF = 0.74f},
                            .Material = commonMat,
                            .Sprite = atlas.Tile_VIPconversion_VIP()});
    title2 = Label::Create({.Control = {.Parent = area, .Enabled = false, .Layout = TopCenter().Offset(0, -38), .Name = "title2"},
                            .Text = Texts().Get("screens.vipPurchaseConfirmation.title"),
                            .QdStyle = VtxLabelStyles::HeadingMegaItalic(),
                            .Alignment = TextAlignment::BaselineCenter,
                            .CharacterSpacing = -1.8f,
                            .Face = {1.2f},
                            .MaxWidth = DeviceScreen::Instance()->ScreenSizeScaled.x - 100,
                            .Outline = {VtxColors::StrokeBlack, 2.8f}});
    // Must come before Width is read below, so that the measurement fits the text itself and not
    // the maximum width it was given.
    title2->CropClose();

    // The logo lines up with the start of the word below it, and the passes lean on the logo.
    const float left = -title2->Width() / 2;
    // The logo's pivot is its left edge and the word is centred, so a word 300 wide puts the logo
    // at -150. The passes, whose pivot is their right edge, then end at -149, one unit into the
    // logo.
    title1->SetAnchoredPosX(left);
    titlePasses = Image::Create({.Control = {.Parent = area,
                                             .Enabled = false,
                                             .Layout = TopCenter().Pivot_MiddleRight().Offset(left + 1, -21),
                                             .Name = "passes"},
                                 .Sprite = atlas.VIPconfirm_Passes(),
                                 .Texture = commonMat->MainTexture()});

    // The halftone is left out, so it does not widen the area. Extents are half sizes, hence the
    // doubling.
    const std::array<const IBounded*, 3> parts{title1.Get(), title2.Get(), titlePasses.Get()};
    area->SetSizeDelta(Engine::Vector2(BoundsHelpers::CreateFrom(parts).Extents) * 2.0f);

    const VipSparkles sparkles{atlas.SPreward_Sparkle(), commonMat->MainTexture()};
    sparkles.AddTo(titlePasses, {{{-1.5f, -11.5f}, 0.55f}});
    sparkles.AddToLogo(title1);
}

void VipPurchaseConfirmationView::BuildHeadline() {
    // The band begins at -167 and is 227 high, so it ends at -394. That puts it behind the tray,
    // which is centred at -276 and created later.
    gradientMiddle = Panel::Create(
        {.Control = {.Parent = this, .Enabled = false, .Layout = StretchTop().Rect(0, -167, 0, 227), .Name = "gradientMiddle"},
         .Alpha = 0.25f,
         .Color = Engine::Color::Black});
    text1 = Label::Create({.Control = {.Parent = this, .Enabled = false, .Layout = TopCenter().Offset(0, -146), .Name = "text1"},
                           .Text = Texts().Format("screens.vipPurchaseConfirmation.text1", model->SeasonNum),
                           .QdStyle = VtxLabelStyles::DisplaySItalic(),
                           .Face = {2},
                           .HorizontalAlignment = HorizontalTextAlignment::Center,
                           .LineSpacing = -8,
                           .Outline = {VtxColors::StrokeBlack, 3.3f},
                           .VerticalAlignment = VerticalTextAlignment::Top,
                           .Width = 320});
}

void VipPurchaseConfirmationView::BuildRewards() {
    // Glow and burst share one centre, so the glow turns exactly behind the burst that is created
    // after it.
    const Games::Layout centre = TopCenter().Pivot_MiddleCenter().Offset(0, -395);
    rewardsGlow = Image::Create({.Control = {.Parent = this, .Enabled = false, .Layout = centre, .Name = "glow", .ScaleF = 2.2f},
                                 .Material = commonMat,
                                 .Sprite = atlas.VIPconfirm_Glow()});
    rewardsBurst = Image::Create({.Control = {.Parent = this, .Enabled = false, .Layout = centre, .Name = "burst"},
                                  .Sprite = atlas.VIPconfirm_Burst(),
                                  .Texture = commonMat->MainTexture()});
    // A child of the burst, so it appears and scales along with it and needs no hiding of its own.
    // It starts at 1, which is why CountRewards begins at 2.
    rewardsLabel =
        Label::Create({.Control = {.Parent = rewardsBurst, .Layout = MiddleCenter().Offset(0, -22.5f), .Name = "rewards"},
                       .Text = "1",
                       .QdStyle = VtxLabelStyles::DisplayMega(),
                       .Alignment = TextAlignment::BaselineCenter,
                       .Color = VtxColors::TextYellow,
                       .Face = {2},
                       .Outline = {VtxColors::StrokeBlack, 3.5f},
                       .Width = 100});

    // The number itself stands in the burst; this line only has to agree with it. Exactly 1 takes
    // the singular, and other counts take the plural.
    const char* textId = model->NumRewards == 1 ? "screens.vipPurchaseConfirmation.rewards.singular"
                                                : "screens.vipPurchaseConfirmation.rewards.plural";
    text2 = Label::Create({.Control = {.Parent = this, .Enabled = false, .Layout = TopCenter().Offset(0, -457), .Name = "text2"},
                           .Text = Texts().Get(textId),
                           .QdStyle = VtxLabelStyles::DisplayXS(),
                           .Face = {1.2f},
                           .HorizontalAlignment = HorizontalTextAlignment::Center,
                           .Outline = {VtxColors::StrokeBlack, 3.5f},
                           .VerticalAlignment = VerticalTextAlignment::Top,
                           .Width = 320,
                           .WordWrapping = true});
}

void VipPurchaseConfirmationView::BuildTray() {
    seasonPassTray = SeasonPassTray::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -276), .Name = "SeasonPassTray"},
         .Material = commonMat,
         .Sprites = &atlas},
        model->SeasonPass);
    // The tray is a second way to collect, with the same handler as the button. It shows well
    // before the button does, but the view takes no taps until AnimateIn turns them on.
    seasonPassTray->Tapped().Add(this, {presenter, &VipPurchaseConfirmationPresenter::CollectRequested});
    seasonPassTray->Disable();
}

void VipPurchaseConfirmationView::BuildCoach() {
    // Shifted down by the safe area's bottom margin, so that the coach stands on the real edge of
    // the screen and not above a gap.
    const auto corner = ControlContainer::Create(
        {.Parent = this, .Layout = BottomLeft().Offset(0, -SafeAreaMarginBotScaled()), .Name = "coachContainer"});
    coachCircle = Image::Create({.Control = {.Parent = corner, .Enabled = false, .Layout = BottomLeft(), .Name = "coachCircle"},
                                 .Material = commonMat,
                                 .Sprite = atlas.Coach_Circle()});
    coachImage = Image::Create({.Control = {.Parent = corner, .Enabled = false, .Layout = BottomLeft(), .Name = "coach"},
                                .Material = commonMat,
                                .Sprite = atlas.Coach_Front()});

    // Belongs to the view and not to the coach's corner, so the margin shift does not move it.
    speechBubble = SpeechBubble::Create(
        {.Control = {.Parent = this, .Layout = BottomLeft().Offset(166, 63).Width(160), .Name = "speechBubble"},
         .Connector = {.Flip = true, .Side = SpeechBubble::ConnectorSide::Left},
         .MaxHeight = 120,
         .MinHeight = 75,
         .Sprites = &atlas,
         .Text = {Texts().Get("screens.vipPurchaseConfirmation.coachText")},
         .Texture = commonMat->MainTexture(),
         .Title = Texts().Get("general.coach.speech.title")});
    speechBubble->Disable();
}

void VipPurchaseConfirmationView::BuildButton() {
    collectButton = Button::Create({.Control = {.Parent = this,
                                                .Enabled = false,
                                                .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -560),
                                                .Name = "button"},
                                    .Material = CreateMaterial(commonMat->MainTexture()),
                                    .Sprites = atlas.Button_Gold(),
                                    .Text = Button::CreateText_DisplayXXS(Texts().Get("general.actions.collect")),
                                    .Width = 120});
    collectButton->Tapped().Add(this, {presenter, &VipPurchaseConfirmationPresenter::CollectRequested});

    const VipSparkles sparkles{atlas.SPreward_Sparkle(), commonMat->MainTexture()};
    sparkles.AddTo(collectButton, {{{-54.5f, -5.5f}, 0.6f}, {{53, -36}, 0.4f}});
}

// The sequence is started but not awaited: opening counts as finished at once, while the animation
// runs on by itself.
Task<> VipPurchaseConfirmationView::OnOpen(bool) {
    AnimateIn(0.5f);
    FillHiddenMeshes();
    return Task<>::CompletedTask();
}

// Each co_await holds back the next step until the previous one has ended, and the waits in
// between are pauses on top of that. The headline text is simply switched on together with the
// tray.
IPromise<> VipPurchaseConfirmationView::AnimateIn(float delay) {
    co_await Wait(delay);
    co_await AnimateTitle();

    co_await Wait(0.2f);
    text1->Enable();
    co_await AnimateTray();

    co_await Wait(0.3f);
    co_await AnimateRewards();

    co_await Wait(0.1f);
    ShowButton();
    // Comes after the button is enabled and before the coach is awaited, so the player can collect
    // without sitting through the coach's entrance.
    SetInteractive(true);
    co_await AnimateCoach();
}

// Starts four animations side by side and returns only the promise of the word's slide, so the
// caller's next step is timed by that one.
IPromise<> VipPurchaseConfirmationView::AnimateTitle() {
    PlayAudioClip(AudioClipLibrary().MatchResults_TrophyIn());

    // Zero width at full height makes the halftone open out sideways from its centre.
    titleHalftone->SetScale({0, 1});
    titleHalftone->Enable();
    titleHalftone->ScaleTo(0.3f, 1, {.Easing = Ease::OutQuad});

    titlePasses->Enable();
    // Set straight away because the fade itself is delayed; otherwise the passes would stand there
    // in full for 0.12 seconds before fading in.
    titlePasses->SetAlpha(0);
    titlePasses->SetScaleF(0.5f);
    titlePasses->FadeTo(0.2f, 1, {.Delay = SecondLineDelay});
    titlePasses->ScaleTo(0.2f, 1, {.Delay = SecondLineDelay});

    SlideInFromLeft(title1);
    return SlideInFromLeft(title2, {.Delay = SecondLineDelay});
}

// The band's fade runs alongside; the promise returned is that of the tray's bounce from 0.7 up to
// full size.
IPromise<> VipPurchaseConfirmationView::AnimateTray() {
    PlayAudioClip(AudioClipLibrary().Matchmaking_Vs());

    gradientMiddle->Enable();
    gradientMiddle->SetAlpha(0);
    gradientMiddle->FadeTo(0.2f, 0.2f);

    seasonPassTray->Enable();
    seasonPassTray->SetScaleF(0.7f);
    return ScaleTo_WithBounce(seasonPassTray, {.Time = 0.2f});
}

// The burst fades in while it bounces, and the glow waits for the last bounce.
IPromise<> VipPurchaseConfirmationView::AnimateRewards() {
    PlayAudioClip(AudioClipLibrary().Matchmaking_Vs());
    text2->Enable();

    rewardsBurst->Enable();
    rewardsBurst->SetAlpha(0);
    rewardsBurst->SetScaleF(0.3f);
    rewardsBurst->FadeTo(0.2f, 1);

    // With one reward the label is already right, so the burst bounces once. With more, it bounces
    // in, counts up, and bounces again below from full size.
    if (model->NumRewards > 1) {
        co_await ScaleTo_WithBounce(rewardsBurst, {.Time = 0.2f});
        co_await CountRewards();
    }
    // The glow is lit at the peak of this bounce, so it never shows before the final number does.
    co_await ScaleTo_WithBounce(rewardsBurst, {.Time = 0.2f, .OnApex = {this, &VipPurchaseConfirmationView::LightGlow}});
}

IPromise<> VipPurchaseConfirmationView::CountRewards() {
    co_await Wait(0.3f);

    // Ends on the model's count: for 5 rewards it shows 2, 3, 4 and 5, which takes 4 x 0.05 = 0.2
    // seconds after the opening pause of 0.3. The time grows with the count, as there is no upper
    // limit.
    for (int count = 2; count <= model->NumRewards; ++count) {
        co_await Wait(0.05f);
        PlayAudioClip(AudioClipLibrary().Common_Flock());
        rewardsLabel->SetText(Text(count));
    }
    PlayAudioClip(AudioClipLibrary().Matchmaking_CarouselFlick());
}

// Runs as a callback in the middle of the bounce, so it only switches things on and waits for
// nothing.
void VipPurchaseConfirmationView::LightGlow() {
    rewardsGlow->Enable();
    rewardsGlow->RotateContinuously(-20);
}

void VipPurchaseConfirmationView::ShowButton() {
    PlayAudioClip(AudioClipLibrary().Common_Twinkle());
    collectButton->Enable();
    collectButton->AttractAttentionContinuously(0.15f, 1.03f, 2.5f);
}

// Circle and coach rise together, but only the coach is awaited. The speech bubble follows once he
// stands in place.
IPromise<> VipPurchaseConfirmationView::AnimateCoach() {
    RiseFromBelow(coachCircle);
    co_await RiseFromBelow(coachImage);

    speechBubble->Enable();
    co_await speechBubble->AnimateIn(0.2f);
}

} // namespace Quandrel::Games::Vtx::Screens::VipPurchaseConfirmation
