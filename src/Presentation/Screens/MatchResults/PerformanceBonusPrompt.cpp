/*
 * Builds a prompt that offers bonus trophies in return for watching an advert, and animates it in.
 * Its children are built in their finished places; the animation then hides them and brings them
 * back in turn: the band, then the glow, trophy and title, then the body, then the buttons. The
 * buttons only raise events, so what follows a tap is up to whoever listens.
 */
#include "Presentation/Screens/MatchResults/PerformanceBonusPrompt.h"

#include "Presentation/Atlases/MatchResults.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Game/Hud/UmpireMessageHalftone.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/MatchResults/Trophy.h"
#include "Quandrel.Core/Random/QdRandom.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::MatchResults {

namespace {

const auto& atlas = Atlases::MatchResults::Instance;

// The pivot is at the top, so `y` sets a label's upper edge and text that wraps onto more lines
// grows downwards only.
Layout HangingAt(float y, float width) {
    return MiddleCenter().Pivot_TopCenter().Offset(0, y).Width(width);
}

} // namespace

Ref<PerformanceBonusPrompt> PerformanceBonusPrompt::Create(const CreateArgs& args, int numBonusTrophies) {
    auto prompt = Control::Create<PerformanceBonusPrompt>(args.Control);
    prompt->Build(args.Material, numBonusTrophies);
    return prompt;
}

void PerformanceBonusPrompt::Build(const Ref<QdMaterial>& material, int numBonusTrophies) {
    // Fetched at build time and kept for the prompt, so that the clip is at hand in the busy frame
    // in which the glow, trophy and title all start to move.
    aclPowerLevel = Retained(AudioClipLibrary().CharacterUpgraded_UpdatePowerLevel(), this);

    // The glow has a fadable material to itself because it fades at another time than the buttons,
    // which share a second one.
    imgGlow = Image::Create({.Control = {.Parent = this, .Layout = MiddleCenter().Offset(3, 152), .Name = "glow"},
                             .Material = CreateFadableMaterial(this, material->MainTexture()),
                             .Size = {{300, 300}},
                             .Sprite = atlas.Glow_PerformanceBonus()});
    // Starts disabled, and nothing here enables it: showing it is left to the trophy's own
    // `AnimateIn`.
    trophy = Trophy::Create({.Control = {.Parent = this,
                                         .Enabled = false,
                                         .Layout = MiddleCenter().Pivot_BottomCenter().Offset(0, 60),
                                         .Name = "trophy"},
                             .Material = material});
    // The band is as tall as its sprite but never over 66: a sprite 80 high gives 66, one 50 high
    // gives 50.
    imgHalfTone = UmpireMessageHalftone::Create({.Control = {.Parent = this, .Layout = MiddleCenter(), .Name = "imgHalftone"},
                                                 .Height = std::min(atlas.UmpireMessaging_Halftone_Large().Size().y, 66.0f),
                                                 .Material = material,
                                                 .Sprites = atlas.UmpireMessaging_Halftone(),
                                                 .Width = 550});

    BuildTitle();
    BuildBody(numBonusTrophies);
    BuildButtons(CreateFadableMaterial(this, material->MainTexture()), numBonusTrophies);
}

void PerformanceBonusPrompt::BuildTitle() {
    const auto [line1, line2] = Texts().Get("screens.matchResults.performanceBonus.title").SplitToTwoLines();
    // `Select` takes the value for the current language, or its first argument where that language
    // isn't listed: Korean has 51 here but falls back to 24 for the second line.
    const float y1 = Select(43.0f, {.es = 53, .fr = 38.5f, .it = 38.5f, .jp = 51, .ko = 51, .pt = 43.5f});
    const float y2 = Select(24.0f, {.es = 3, .fr = 3, .it = 3, .jp = 23, .pt = 3});
    // In these four languages the first line may grow to 44 rather than 28, so the second hangs
    // further down: Spanish has the tops at 53 and 3, 50 apart, against 43 and 24 by default, 19
    // apart. Change the sizes and the offsets together.
    const bool leadsWithNoun = Select(false, {.es = true, .fr = true, .it = true, .pt = true});

    lblTitle1 = Label::Create({.Control = {.Parent = this, .Layout = HangingAt(y1, 320), .Name = "label1"},
                               .Text = line1,
                               .QdStyle = VtxLabelStyles::UmpireSItalic(),
                               .Face = {1},
                               .FontSizeMax = leadsWithNoun ? 44 : 28,
                               .HorizontalAlignment = HorizontalTextAlignment::Center,
                               .Outline = {VtxColors::StrokeBlack, leadsWithNoun ? 2.5f : 3.7f},
                               .WordSpacing = -9});
    lblTitle2 = Label::Create({.Control = {.Parent = this, .Layout = HangingAt(y2, 338), .Name = "label2"},
                               .Text = line2,
                               .QdStyle = VtxLabelStyles::UmpireLItalic(),
                               .AutoSizing = true,
                               .Color = VtxColors::TextOrange,
                               .Face = {1},
                               .HorizontalAlignment = HorizontalTextAlignment::Center,
                               .Outline = {VtxColors::StrokeBlack, 2},
                               .WordSpacing = -9});
    lblTitle1->CropClose();
    lblTitle2->CropClose();
}

void PerformanceBonusPrompt::BuildBody(int numBonusTrophies) {
    lblBody = Label::Create(
        {.Control = {.Parent = this, .Layout = HangingAt(Select(-50.0f, {.jp = -60, .ko = -69}), 282), .Name = "body"},
         .Text = Texts().Format("screens.matchResults.performanceBonus.body", numBonusTrophies),
         .QdStyle = VtxLabelStyles::DisplayXXSItalic(),
         .CharacterSpacing = -5,
         .Face = {1},
         .HorizontalAlignment = HorizontalTextAlignment::Center,
         .LineSpacing = Select(-6.0f, {.de = 7, .es = 6, .fr = 3, .ko = -22, .pt = 6, .tr = 6}),
         .Outline = {VtxColors::StrokeBlack, 3.7f},
         .WordWrapping = true});
}

void PerformanceBonusPrompt::BuildButtons(const Ref<QdMaterial>& material, int numBonusTrophies) {
    // Measured from the body's lower edge, so a longer translation pushes the buttons down: with
    // its top at -50 and a height of 40, the row is at -50 - 40 - 44 = -134. `BuildBody` therefore
    // has to run first.
    const float y = lblBody->AnchoredPosY() - lblBody->Height() - 44;

    butSkip = Button::Create(
        {.Control = {.Parent = this, .Layout = MiddleCenter().Offset(-67, y), .Name = "butSkip"},
         .Material = material,
         .Sprites = atlas.ButtonBlue(),
         .Text = Button::DisplayXXS({.Text = Texts().Get("general.actions.skip"), .Layout_Left = 8, .Layout_Right = 13}),
         .Width = 115});
    butWatch = Button::Create({.Control = {.Parent = this, .Layout = MiddleCenter().Offset(67, y), .Name = "butWatch"},
                               .Material = material,
                               .Sprites = atlas.ButtonPink(),
                               .Text = Button::DisplayXXS({.Text = Format("+{0}", numBonusTrophies)}),
                               .Width = 115});
    // Both icons are children of the button and use its material, so that they go where it goes
    // and fade with it.
    Image::Create(
        {.Control = {.Parent = butWatch, .Layout = MiddleLeft().Pivot_MiddleCenter().Offset(22, 2.5f), .Name = "trophy"},
         .Material = material,
         .Sprite = atlas.Icon_Trophy()});
    Image::Create(
        {.Control = {.Parent = butWatch, .Layout = BottomRight().Pivot_MiddleCenter().Offset(-26.5f, 8), .Name = "video"},
         .Material = material,
         .Sprite = atlas.Icon_Video()});

    // A tap neither closes the prompt nor disables its buttons; that is left to the listener.
    butSkip->Tapped().Add(this, [this] { skipRequested.Invoke(); });
    butWatch->Tapped().Add(this, [this] { watchRequested.Invoke(); });
}

// Sets the state from which `AnimateIn` and `OpenBand` start. Each value here has its counterpart
// there, so a part hidden here without one would stay hidden.
void PerformanceBonusPrompt::Conceal() {
    imgHalfTone->SetScale({0, 1});
    MoveOffScreenLeft(lblTitle1);
    MoveOffScreenLeft(lblTitle2);
    imgGlow->SetAlpha(0);
    imgGlow->SetScaleF(0.3f);
    lblBody->SetAlpha(0);
    lblBody->SetAnchoredPosX(-50);
    butSkip->SetAlpha(0);
    butWatch->SetAlpha(0);
}

// Conceals before waiting, or the finished prompt would show during the delay. The promise
// resolves about 1.15 seconds after the delay, with the buttons visible, while the glow, the band,
// the lid and the watch button keep moving.
IPromise<> PerformanceBonusPrompt::AnimateIn(float delay) {
    Conceal();
    co_await Wait(delay);
    // Not awaited: the band needs 0.4 seconds including its own delay, and the title sets off
    // after 0.32, just before it is fully open.
    OpenBand();
    co_await Wait(0.32f);

    PlayAudioClip(aclPowerLevel);
    imgGlow->FadeTo(0.2f, 1);
    imgGlow->ScaleTo(0.2f, 1);
    imgGlow->RotateContinuously(-20);
    trophy->AnimateIn();
    lblTitle1->MoveTo(0.2f, {.x = 0});
    // This line starts last and takes as long as the first, so waiting for it covers both.
    co_await lblTitle2->MoveTo(0.2f, {.x = 0}, {.Delay = 0.08f});

    lblBody->FadeTo(0.07f, 1);
    co_await lblBody->MoveTo(0.15f, {.x = 0});
    co_await Wait(0.1f);

    // Must not be awaited, as it loops without end and the buttons would never fade in.
    JiggleTrophyLid();
    butSkip->FadeTo(0.2f, 1);
    co_await butWatch->FadeTo(0.2f, 1);
    co_await Wait(0.1f);

    butWatch->AttractAttentionContinuously();
}

IPromise<> PerformanceBonusPrompt::OpenBand() {
    co_await imgHalfTone->ScaleTo(0.2f, {.x = 1}, {.Delay = 0.2f, .Easing = Ease::OutQuad});
    // Once open, the band creeps on to one and a half times its width over ten seconds. Callers
    // don't wait for that.
    imgHalfTone->ScaleTo(10, {.x = 1.5f});
}

IPromise<> PerformanceBonusPrompt::JiggleTrophyLid() {
    co_await Wait(0.2f);
    trophy->JiggleLid(3);
    while (true) {
        // A new random pause each time keeps the lid from falling into a steady beat.
        co_await Wait(QdRandom::Range(2.0f, 3.5f));
        trophy->JiggleLid(2);
    }
}

} // namespace Quandrel::Games::Vtx::Screens::MatchResults
