#include "Presentation/Frame/UnlockCelebrationView.h"

#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Presentation/Controls/BackgroundHoops.h"
#include "Presentation/Controls/Confetti.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/NavFooters.h"
#include "Presentation/Controls/SpeechBubble.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <array>

namespace Quandrel::Games::Vtx {

void UnlockCelebrationView::BuildCelebration(const Celebration& celebration) {
    delay = celebration.Delay;
    aclPrizeIn = Retained(AudioClipLibrary().MatchResults_TrophyIn(), this);
    aclPop = Retained(AudioClipLibrary().CharacterUnlocked_CharacterReveal(), this);
    aclChainBreak = Retained(AudioClipLibrary().CharacterUpgraded_LockBreak(), this);
    commonMat = CreateMaterial(celebration.Texture, ShaderStore::AlphaSelfIllum());

    BackgroundHoops::Create({.Control = {.Parent = this},
                             .CenterY = 0.555f,
                             .Color1 = celebration.Hoops.First,
                             .Color2 = celebration.Hoops.Second,
                             .Scope = this});
    glow = Image::Create({.Control = {.Parent = this,
                                      .Enabled = false,
                                      .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -310),
                                      .Name = "glow",
                                      .ScaleF = 3},
                          .Sprite = celebration.Sprites.Glow,
                          .Texture = celebration.Texture});
    prize = Image::Create({.Control = {.Parent = this,
                                       .Enabled = false,
                                       .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -329),
                                       .Name = celebration.PrizeName},
                           .Shader = ShaderStore::AlphaSelfIllum_MultF4(),
                           .Sprite = celebration.PrizeSprite,
                           .Texture = celebration.PrizeTexture});
    confetti = Confetti::Create({.Control = {.Parent = this, .Layout = FullScreen(), .Name = "confetti"},
                                 .Material = commonMat,
                                 .Sprites = celebration.Sprites.Confetti});

    BuildTitle(celebration);
    BuildCoach(celebration);

    navFooter = NavFooterRight::Create(
        {.Control = {.Parent = this, .Enabled = false}, .Material = commonMat, .Sprites = celebration.Sprites.Footer});
    navFooter->NextRequested().Add(this, celebration.NextRequested);
}

void UnlockCelebrationView::BuildTitle(const Celebration& celebration) {
    const CelebrationSprites& sprites = celebration.Sprites;
    const float screenWidth = DeviceScreen::Instance()->ScreenSizeScaled.x;
    const auto [line1, line2] = celebration.Title.SplitToTwoLines();

    const auto area = ControlContainer::Create({.Parent = this, .Layout = TopCenter().Offset(0, -40), .Name = "titleArea"});
    titleHalftone = Image::Create({.Control = {.Parent = area,
                                               .Enabled = false,
                                               .Layout = TopCenter().Pivot_MiddleCenter().Offset(8, -28),
                                               .Name = "titleHalftone"},
                                   .Material = CreateSilhouetteMaterial(this, celebration.Texture, QdColor::FromHex("FFC800")),
                                   .Sprite = sprites.Title_Halftone});

    title1 = Label::Create({.Control = {.Parent = area, .Enabled = false, .Layout = TopLeft().Offset(63, 0), .Name = "title1"},
                            .Text = line1,
                            .QdStyle = VtxLabelStyles::DisplayMItalic(),
                            .HorizontalAlignment = HorizontalTextAlignment::Left,
                            .MaxWidth = screenWidth - 30,
                            .Outline = {VtxColors::StrokeBlack, 2.6f},
                            .VerticalAlignment = VerticalTextAlignment::Baseline});
    title2 = Label::Create({.Control = {.Parent = area,
                                        .Enabled = false,
                                        .Layout = TopLeft().Offset(58, Select(-23.0f, {.jp = -30.5f, .ko = -33.5f})),
                                        .Name = "title2"},
                            .Text = line2,
                            .QdStyle = VtxLabelStyles::HeadingMegaItalic(),
                            .Color = VtxColors::TextOrange,
                            .HorizontalAlignment = HorizontalTextAlignment::Left,
                            .MaxWidth = screenWidth - 70,
                            .Outline = {VtxColors::StrokeBlack, 2.3f},
                            .VerticalAlignment = VerticalTextAlignment::Baseline});

    const auto addHidden = [&](std::string name, float x, float y, const Sprite& sprite) {
        return Image::Create(
            {.Control = {.Parent = area, .Enabled = false, .Layout = TopLeft().Pivot_MiddleCenter().Offset(x, y), .Name = name},
             .Sprite = sprite,
             .Texture = celebration.Texture});
    };
    padlockLocked = addHidden("padlock_locked", 36, -30, sprites.Padlock_Locked);
    padlockOpen = addHidden("padlock_open", 18.5f, -28.5f, sprites.Padlock_Open);
    chainsBroken = addHidden("chains_broken", 60, -35, sprites.Chains_Broken);

    const std::array<const IBounded*, 3> measured{title1.Get(), title2.Get(), padlockLocked.Get()};
    area->SetSizeDelta(BoundsHelpers::CreateFrom(measured).Size());
}

void UnlockCelebrationView::BuildCoach(const Celebration& celebration) {
    coach = Image::Create({.Control = {.Parent = this,
                                       .Enabled = false,
                                       .Layout = BottomRight().Offset(22, -SafeAreaMarginBotScaled()),
                                       .Name = "coach"},
                           .Sprite = celebration.Sprites.Coach_Lower,
                           .Texture = celebration.Texture});

    coachSpeechBubble = SpeechBubble::Create({.Control = {.Parent = this,
                                                          .Enabled = false,
                                                          .Layout = BottomRight().Pivot_TopRight().Offset(-174, 224).Width(180),
                                                          .Name = "coachSpeechBubble"},
                                              .Connector = {.Flip = true, .Side = SpeechBubble::ConnectorSide::Right},
                                              .MaxHeight = 155,
                                              .MinHeight = 81,
                                              .Sprites = celebration.Sprites.SpeechBubble,
                                              .Text = {celebration.CoachText},
                                              .Texture = celebration.Texture,
                                              .Title = Texts().Get("general.coach.speech.title")});
}

Task<> UnlockCelebrationView::OnOpen(bool /*animate*/) {
    AnimateIn();
    return Task<>::CompletedTask();
}

IPromise<> UnlockCelebrationView::AnimateIn() {
    DisableTouchInput();
    BackgroundAudioPlayer().Stop(1.5f);
    co_await Wait(delay);

    AnimateTitle();
    co_await Wait(0.3f);
    co_await AnimatePrizeIn();
    co_await Wait(0.03f);
    co_await Burst();
    co_await Wait(0.1f);
    co_await AnimateCoach();
    co_await Wait(1.3f);

    navFooter->AnimateIn();
    EnableTouchInput();
}

IPromise<> UnlockCelebrationView::AnimateTitle() {
    constexpr float Stagger = 0.12f;
    const auto slideIn = [](const Ref<Label>& line, float after) {
        const float x = line->AnchoredPosX();
        line->Enable();
        MoveOffScreenLeft(line)->MoveTo(0.25f, {.x = x}, {.Delay = after, .Easing = Ease::OutQuad});
    };

    co_await Wait(0.2f);

    titleHalftone->Enable();
    titleHalftone->SetScale({0, 1});
    titleHalftone->ScaleTo(0.3f, 1, {.Easing = Ease::OutQuad});

    slideIn(title1, 0);
    slideIn(title2, Stagger);

    padlockLocked->Enable();
    padlockLocked->SetAlpha(0);
    padlockLocked->SetScaleF(0.5f);
    padlockLocked->FadeTo(0.2f, 1, {.Delay = Stagger});
    padlockLocked->ScaleTo(0.2f, 1, {.Delay = Stagger});
}

IPromise<> UnlockCelebrationView::AnimatePrizeIn() {
    const auto approach = [this](float v) {
        PosePrize(static_cast<float>(RoundToInt(10 * v - 10)), 0.3f + 0.9f * v, 0.1f + 0.4f * v);
    };

    prize->Enable();
    approach(0);
    PlayAudioClip(aclPrizeIn);
    co_await prize->Tween(0.25f, approach);

    prize->RotateBy(0.15f, 3, {.Looper = BackAndForth(4)});
    co_await prize->ScaleTo(0.2f, 1);
    PlayAudioClip(aclPop);
}

IPromise<> UnlockCelebrationView::Burst() {
    confetti->Animate();
    glow->Enable();
    glow->SetAlpha(0);
    glow->FadeTo(0.1f, 1);
    glow->RotateContinuously(-25);
    co_await prize->Tween(0.125f, [this](float v) { PosePrize(5 * v, 1 + 0.4f * v, 0.5f + 0.9f * v); });

    BreakPadlock();
    co_await prize->Tween(0.125f, [this](float v) { PosePrize(5 * v, 1 + 0.4f * v, 1 + 0.4f * v); }, 1, 0);
}

void UnlockCelebrationView::BreakPadlock() {
    padlockLocked->Disable();
    padlockOpen->Enable();
    chainsBroken->Enable();
    sparkles.Enable();
    PlayAudioClip(aclChainBreak);

    const auto drift = [this](float v) {
        chainsBroken->SetLocalRotEulerZ(-10 * v);
        chainsBroken->SetScaleF(1 + 0.2f * v);
    };
    chainsBroken->Tween(3.5f, drift, 0, 1, {.Easing = Ease::OutQuad});
}

IPromise<> UnlockCelebrationView::AnimateCoach() {
    coach->Enable();
    coach->SetAlpha(0);
    coach->FadeTo(0.3f, 1);

    coachSpeechBubble->Enable();
    return coachSpeechBubble->AnimateIn(0.3f);
}

void UnlockCelebrationView::PosePrize(float turn, float scale, float brightness) {
    prize->SetLocalRotEulerZ(turn);
    prize->SetScaleF(scale);
    prize->SetColor({brightness, brightness, brightness});
}

} // namespace Quandrel::Games::Vtx
