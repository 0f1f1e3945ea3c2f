/*
 * Supplies the parts of a celebration screen and the animations that bring them in.
 * BuildBackground has to run first, since it creates the screenMat that the title, coach and
 * footer draw with. The builders leave most parts disabled, and the matching animation enables
 * each when its turn comes. OnOpen starts AnimateIn, which stops the music, waits and hands over
 * to Celebrate for the sequence itself. The animations that return a promise can be awaited to
 * chain the steps.
 */
#include "Presentation/Frame/CelebrationView.h"

#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Presentation/Controls/Backgrounds/BackgroundHoops.h"
#include "Presentation/Controls/Buttons/NavFooters.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Effects/SlideIn.h"
#include "Presentation/Controls/Messages/SpeechBubble.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

// Seconds by which the second title line and the icon trail the first line.
constexpr float SecondLineDelay = 0.12f;

} // namespace

void CelebrationView::BuildBackground(const Ref<QdTexture>& texture, const Sprite& glowSprite, float glowY,
                                      std::optional<ColorPair> hoops) {
    screenMat = CreateMaterial(texture, ShaderStore::AlphaSelfIllum());
    sfxCardIn = AddAudioEmitter(AudioClipLibrary().MatchResults_TrophyIn());

    // Without a colour pair the first colour stays unset and the second falls back to a fixed
    // blue.
    BackgroundHoops::Create({.Control = {.Parent = this},
                             .CenterY = 0.555f,
                             .Color1 = hoops ? std::optional(hoops->First) : std::nullopt,
                             .Color2 = hoops ? hoops->Second : QdColor::FromHex("64B6FA"),
                             .Scope = this});
    // Disabled until LightGlow, and drawn at three times its size around a point `glowY` from the
    // top centre.
    glow = Image::Create({.Control = {.Parent = this,
                                      .Enabled = false,
                                      .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, glowY),
                                      .Name = "glow",
                                      .ScaleF = 3},
                          .Sprite = glowSprite,
                          .Texture = texture});
}

// Builds the title from a text split in two lines, with the icon as an option. The lines and the
// icon are placed from the area's top left corner and the halftone from its top centre, so they
// keep their places relative to the area when it is sized at the end.
void CelebrationView::BuildTitle(const TitleArgs& args) {
    const auto [line1, line2] = args.Text.SplitToTwoLines();
    // Limits the width of the lines: on a screen 390 units wide, the first may take 360 and the
    // second 320.
    const float screenWidth = DeviceScreen::Instance()->ScreenSizeScaled.x;

    titleArea = ControlContainer::Create({.Parent = this, .Layout = TopCenter().Offset(0, -40), .Name = "titleArea"});
    titleHalftone =
        Image::Create({.Control = {.Parent = titleArea,
                                   .Enabled = false,
                                   .Layout = TopCenter().Pivot_MiddleCenter().Offset(8, Select(-28.0f, {.nonLatin = -34})),
                                   .Name = "titleHalftone"},
                       .Material = screenMat,
                       .Sprite = args.Banner.value_or(args.Halftone)});
    // With a banner, titleHalftone holds the banner and the dots become its child. AnimateTitle
    // can then enable and stretch both by handling the parent alone.
    if (args.Banner) {
        Image::Create({.Control = {.Parent = titleHalftone, .Layout = MiddleCenter(), .Name = "dots"},
                       .Material = screenMat,
                       .Sprite = args.Halftone});
    }
    title1 = Label::Create(
        {.Control = {.Parent = titleArea, .Enabled = false, .Layout = TopLeft().Offset(args.Line1X, 0), .Name = "title1"},
         .Text = line1,
         .QdStyle = VtxLabelStyles::DisplayMItalic(),
         .Alignment = TextAlignment::BaselineLeft,
         .MaxWidth = screenWidth - 30,
         .Outline = {VtxColors::StrokeBlack, 2.6f}});
    title2 = Label::Create(
        {.Control = {.Parent = titleArea, .Enabled = false, .Layout = TopLeft().Offset(args.Line2Offset), .Name = "title2"},
         .Text = line2,
         .QdStyle = VtxLabelStyles::HeadingMegaItalic(),
         .Alignment = TextAlignment::BaselineLeft,
         .Color = args.Line2Color,
         .MaxWidth = screenWidth - 70,
         .Outline = {VtxColors::StrokeBlack, 2.3f}});

    // Collects what the title's size is measured from. The halftone is left out, so a wide banner
    // does not affect the centring. Extents are half sizes, hence the doubling below: extents of
    // 100 by 30 give an area of 200 by 60.
    std::vector<const IBounded*> parts{title1.Get(), title2.Get()};
    if (args.Icon) {
        titleIcon = Image::Create({.Control = {.Parent = titleArea,
                                               .Enabled = false,
                                               .Layout = TopLeft().Pivot_MiddleCenter().Offset(args.IconOffset),
                                               .Name = args.IconName},
                                   .Sprite = args.Icon,
                                   .Texture = screenMat->MainTexture()});
        parts.push_back(titleIcon.Get());
    }

    // The area is centred, so giving it the size of its contents centres the title.
    titleArea->SetSizeDelta(Engine::Vector2(BoundsHelpers::CreateFrom(parts).Extents) * 2.0f);
}

// The closed padlock is passed as the title's icon, so AnimateTitle brings it in with the text and
// BreakPadlock can later swap it for the open one.
void CelebrationView::BuildPadlockTitle(const PadlockTitleArgs& args) {
    sfxPadlockBreak = AddAudioEmitter(AudioClipLibrary().CharacterUpgraded_LockBreak());
    BuildTitle({.Text = args.Text,
                .Line1X = 63,
                .Line2Offset = {58, Select(-23.0f, {.jp = -30.5f, .ko = -33.5f})},
                .Line2Color = VtxColors::TextOrange,
                .Halftone = args.Halftone,
                .Banner = args.Banner,
                .Icon = args.Locked,
                .IconName = "padlock_locked",
                .IconOffset = {36, -30}});

    // Added after BuildTitle has sized the area, so neither the open padlock nor the chains shift
    // the title. The chains' sibling index of 1 puts them just in front of the halftone, which was
    // created first and has index 0.
    padlockOpen = Image::Create({.Control = {.Parent = titleArea,
                                             .Enabled = false,
                                             .Layout = TopLeft().Pivot_MiddleCenter().Offset(18.5f, -28.5f),
                                             .Name = "padlock_open"},
                                 .Material = screenMat,
                                 .Sprite = args.Open});
    // Behind the lettering, which stays readable.
    chainsBroken = Image::Create({.Control = {.Parent = titleArea,
                                              .Enabled = false,
                                              .Layout = TopLeft().Pivot_MiddleCenter().Offset(60, -35),
                                              .Name = "chains_broken",
                                              .SiblingIndex = 1},
                                  .Material = screenMat,
                                  .Sprite = args.Chains});
}

// The figure is moved down by the bottom safe-area margin, so it reaches past the safe area. It
// and the bubble take their texture from screenMat.
void CelebrationView::BuildCoach(const CoachArgs& args) {
    coach = Image::Create({.Control = {.Parent = this,
                                       .Enabled = false,
                                       .Layout = BottomRight().Offset(22, -SafeAreaMarginBotScaled()),
                                       .Name = "coach"},
                           .Sprite = args.Figure,
                           .Texture = screenMat->MainTexture()});
    coachSpeechBubble =
        SpeechBubble::Create({.Control = {.Parent = this,
                                          .Layout = BottomRight().Pivot_TopRight().Offset(-174, 224).Width(args.BubbleWidth),
                                          .Name = "coachSpeechBubble"},
                              .Connector = {.Flip = true, .Side = SpeechBubble::ConnectorSide::Right},
                              .MaxHeight = args.BubbleMaxHeight,
                              .MinHeight = 81,
                              .Sprites = args.Sprites,
                              .Text = {args.Text},
                              .Texture = screenMat->MainTexture(),
                              .Title = Texts().Get("general.coach.speech.title")});
    // Hidden until AnimateCoach enables it together with the figure.
    coachSpeechBubble->Disable();
}

// Has to run before the view opens, because OnOpen reaches for the footer's owner. The sprites are
// handed on by address.
void CelebrationView::BuildFooter(const INavFooterRightSprites& sprites, Action onNext) {
    navFooter =
        NavFooterRight::Create({.Control = {.Parent = this, .Enabled = false}, .Material = screenMat, .Sprites = &sprites});
    navFooter->NextRequested().Add(this, std::move(onNext));
}

Task<> CelebrationView::OnOpen(bool) {
    // Not awaited, so opening is reported as complete while the celebration is still to play.
    AnimateIn(startDelay);
    // The footer comes in last of all.
    std::vector<Ref<Engine::SceneObject>> later = shownAfterCoach;
    // Added to a copy, so shownAfterCoach does not gain another footer each time the view opens.
    later.emplace_back(&navFooter->Owner());
    FillHiddenMeshes({}, true, std::move(later));
    return Task<>::CompletedTask();
}

IPromise<> CelebrationView::AnimateIn(float delay) {
    // The music's stop of 1.5 seconds is not awaited, so it overlaps the delay and the start of
    // the celebration.
    BackgroundAudioPlayer().Stop(1.5f);
    co_await Wait(delay);
    co_await Celebrate();
}

// Completes when the second line has slid in. The halftone, the icon and the first line run
// alongside without being awaited.
IPromise<> CelebrationView::AnimateTitle(float delay) {
    if (delay > 0) {
        co_await Wait(delay);
    }

    // Starts with no width and full height, so the halftone opens out sideways from its centre.
    titleHalftone->SetScale({0, 1});
    titleHalftone->Enable();
    titleHalftone->ScaleTo(0.3f, 1, {.Easing = Ease::OutQuad});

    // Present only if the title was built with an icon. Its fade and growth begin after 0.12
    // seconds, together with the second line, and end at 0.32.
    if (titleIcon) {
        titleIcon->Enable();
        titleIcon->SetAlpha(0);
        titleIcon->SetScaleF(0.5f);
        titleIcon->FadeTo(0.2f, 1, {.Delay = SecondLineDelay});
        titleIcon->ScaleTo(0.2f, 1, {.Delay = SecondLineDelay});
    }

    SlideInFromLeft(title1);
    co_await SlideInFromLeft(title2, {.Delay = SecondLineDelay});
}

// Turns and enlarges the card in a quarter of a second, reporting each step to the caller. It goes
// from -10 degrees at scale 0.3, through -5 degrees at 0.75, to upright at 1.2, so the card ends
// larger than its normal size.
IPromise<> CelebrationView::ThrowCardIn(const Ref<Control>& card, Callback<void(float)> onProgress) {
    // Card and callback are captured by value, because the tween goes on using them after this
    // method has returned.
    const auto pose = [card, onProgress](float progress) {
        card->SetLocalRotEulerZ(static_cast<float>(RoundToInt(10 * progress - 10)));
        card->SetScaleF(0.3f + 0.9f * progress);
        onProgress(progress);
    };

    card->Enable();
    // Applied at once, so the card is not seen in its former pose before the tween's first step.
    // The callback therefore gets a call with 0 before the tween starts.
    pose(0);
    sfxCardIn->Play();
    return Tween(0.25f, pose);
}

IPromise<> CelebrationView::Wobble(const Ref<Control>& card) {
    return card->RotateBy(0.15f, 3, {.Looper = BackAndForth(4)});
}

// The turning has no end of its own and goes on after the short fade. At 20 degrees per second,
// one turn takes 18 seconds.
void CelebrationView::LightGlow(float degreesPerSec) {
    glow->Enable();
    glow->SetAlpha(0);
    glow->FadeTo(0.1f, 1);
    glow->RotateContinuously(degreesPerSec);
}

// Needs a title from BuildPadlockTitle, which creates the open padlock, the chains and the sound.
// The padlocks swap at once, while the chains drift for 3.5 seconds that the caller cannot await.
void CelebrationView::BreakPadlock() {
    titleIcon->Disable();
    padlockOpen->Enable();
    sfxPadlockBreak->Play();

    chainsBroken->Enable();
    chainsBroken->RotateBy(3.5f, -10, {.Easing = Ease::OutQuad});
    chainsBroken->ScaleTo(3.5f, 1.2f, {.Easing = Ease::OutQuad});
}

// The promise is that of the speech bubble; the figure's fade of 0.3 seconds starts beside it and
// is not awaited.
IPromise<> CelebrationView::AnimateCoach() {
    coach->Enable();
    coach->SetAlpha(0);
    coach->FadeTo(0.3f, 1);

    coachSpeechBubble->Enable();
    return coachSpeechBubble->AnimateIn(0.3f);
}

void CelebrationView::AnimateFooter() {
    navFooter->AnimateIn();
}

} // namespace Quandrel::Games::Vtx
