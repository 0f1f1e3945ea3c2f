/*
 * Shows a power level on a ball beside a bar of collected points, and animates the bar draining,
 * the ball popping to a new level and the bar filling again. The state on show is curModel:
 * ShowCurrent draws it at once, while the animations change its progress step by step through
 * ShowCount. The bar is two images of which one is enabled at a time, a resizable one for partial
 * progress and a fixed one for a complete level. A level-up drains with DepletePowerPointsToZero,
 * then calls UpdatePowerLevel, whose fill ends in Redraw.
 */
#include "Presentation/Controls/Meters/PowerMeter.h"

#include "Presentation/Controls/Badges/PowerBall.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <cmath>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

constexpr float MinProgressWidth = 15;
constexpr float MaxProgressWidth = 99;
// A fill to 0.6 of the bar thus takes 0.6 / 1.5 = 0.4 seconds, so that small and large gains move
// at the same speed.
constexpr float ProgressAnimSpeed = 1.5f; // bars a second

} // namespace

Ref<PowerMeter> PowerMeter::Create(const CreateArgs& args, const PowerModel& model) {
    auto meter = Control::Create<PowerMeter>(args.Control);
    meter->SetSizeDelta({210, 65});
    // The material and the model have to be in place before the parts are made, as these read
    // both. ShowCurrent comes last because it touches the labels and both fills.
    meter->commonMat = args.Material;
    meter->curModel = model;
    meter->CreateSounds(args.WithAudio);
    meter->Create_Meter(*args.Sprites);
    meter->Create_PowerBall(*args.Sprites);
    meter->ShowCurrent();
    return meter;
}

void PowerMeter::CreateSounds(bool withAudio) {
    if (!withAudio) {
        // The null emitter stands in for all four sounds, so the animations can play and stop them
        // without checking for audio.
        sfxMeterDeplete = sfxMeterFill = sfxTwinkle = sfxUpdatePowerLevel = NullAudioEmitter2D::Instance();
        return;
    }

    // Draining and filling use the same clip but separate emitters, because draining alters the
    // pitch of its own.
    sfxMeterDeplete = AddAudioEmitter(AudioClipLibrary().Common_MeterFill());
    sfxMeterFill = AddAudioEmitter(AudioClipLibrary().Common_MeterFill());
    sfxTwinkle = AddAudioEmitter(AudioClipLibrary().Common_Twinkle());
    sfxUpdatePowerLevel = AddAudioEmitter(AudioClipLibrary().CharacterUpgraded_UpdatePowerLevel());
}

void PowerMeter::Create_Meter(const IPowerMeterSprites& sprites) {
    const auto back = Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(89, -18), .Name = "back"},
                                     .Material = commonMat,
                                     .Sprite = sprites.PowerMeter_Back()});
    fillOn = Image3Patch::Create({.Control = {.Parent = back, .Layout = TopLeft().Offset(7, 8).Width(125), .Name = "fill_on"},
                                  .Material = commonMat,
                                  .Sprites = sprites.PowerMeter_Fill_On()});
    fillOff = Image3Patch::Create(
        {.Control = {.Parent = back, .Layout = TopLeft().Offset(18, -8).Width(MinProgressWidth), .Name = "fill_off"},
         .Material = commonMat,
         .Sprites = sprites.PowerMeter_Fill_Off()});
    front = Image::Create({.Control = {.Parent = back, .Layout = TopLeft().Offset(0, 3), .Name = "front"},
                           .Material = commonMat,
                           .Sprite = sprites.PowerMeter_Front()});
    progressLabel = Label::Create({.Control = {.Parent = back, .Layout = TopLeft().Offset(35, -3.5f), .Name = "progress"},
                                   .Text = curModel.ProgressText(),
                                   .QdStyle = VtxLabelStyles::HeadingXXXLItalic(),
                                   .Alignment = TextAlignment::MiddleCenter,
                                   .Face = {1},
                                   .FontSizeMax = 18,
                                   .FontSizeMin = 10,
                                   .Height = 30,
                                   .Outline = {VtxColors::StrokeBlack, 3.5f},
                                   .Width = 74});
    bolt = Image::Create({.Control = {.Parent = back, .Layout = TopLeft().Pivot_MiddleCenter().Offset(21, -17), .Name = "bolt"},
                          .Material = commonMat,
                          .Sprite = sprites.PowerMeter_Bolt()});
}

void PowerMeter::Create_PowerBall(const IPowerMeterSprites& sprites) {
    powerBall = Image::Create({.Control = {.Parent = this, .Layout = TopLeft(), .Name = "powerBall"},
                               .Material = commonMat,
                               .Sprite = sprites.PowerMeter_PowerBall()});
    PowerBall::CreatePowerLabel(powerBall, {.CharacterSpacing = -2, .Dilation = 2, .OutlineThickness = 5});
    levelLabel = PowerBall::CreateLevelLabel(powerBall, curModel.Level);

    const auto addSparkle = [&](const char* name, Engine::Vector2 offset, float scale) {
        sparkles.Add(Sparkle::Create({.Control = {.Parent = powerBall,
                                                  .Enabled = false,
                                                  .Layout = BottomCenter().Pivot_MiddleCenter().Offset(offset),
                                                  .Name = name,
                                                  .ScaleF = scale},
                                      .Alpha = 0.8f,
                                      .Sprite = sprites.Sparkle(),
                                      .Texture = commonMat->MainTexture()}));
    };
    addSparkle("sparkle00", {6, 42}, 0.7f);
    addSparkle("sparkle01", {39, 17}, 0.8f);
}

// Only this path twinkles for a complete level; Create calls ShowCurrent directly, so a meter that
// starts out full is silent.
void PowerMeter::Redraw(const PowerModel& model) {
    curModel = model;
    ShowCurrent();
    if (model.IsLevelComplete()) {
        sfxTwinkle->Play();
    }
}

// The texts here and in FillRedrawAhead must be the same as those ShowCurrent sets, or the work
// done ahead is of no use. Neither method changes curModel.
void PowerMeter::PrepareRedraw(const PowerModel& model) const {
    levelLabel->PrepareText(Text(model.Level));
    progressLabel->PrepareText(model.ProgressText());
}

void PowerMeter::FillRedrawAhead(const PowerModel& model) {
    levelLabel->FillAheadFor(Text(model.Level));
    progressLabel->FillAheadFor(model.ProgressText());
}

IPromise<> PowerMeter::DepletePowerPointsToZero() {
    if (curModel.Progress == 0) {
        co_return;
    }

    // With a Max of 50, a fraction of 0.6 gives a width of 65.4, a count of 30 and a pitch of
    // 1.004; the pitch rises to 1.01 as the bar empties. ShowCount overwrites curModel.Progress,
    // but the tween's duration and start are worked out before the first step, so they are not
    // affected.
    const auto drain = [this](float fraction) {
        sfxMeterDeplete->SetPitch(1.01f - 0.01f * fraction);
        ShowFraction(fraction);
        ShowCount(RoundToInt(fraction * curModel.Max));
    };
    // A complete level is drawn by fillOn, which keeps its width, so the resizable fill has to
    // take over before it can shrink.
    ShowFull(false);
    sfxMeterDeplete->Play({.Loop = true});
    co_await fillOff->Tween(curModel.ProgressPct() / ProgressAnimSpeed, drain, curModel.ProgressPct(), 0);

    sfxMeterDeplete->StopRespectingLoop();
    // ShowFraction(0) still leaves the minimum width of 15, so the remaining stub is removed here.
    fillOff->SetWidth(0);
    ShowCount(0);
}

// The model is taken by value because the coroutine reads it after suspending, when a caller's
// reference might no longer be valid.
IPromise<> PowerMeter::UpdatePowerLevel(PowerModel model) {
    powerBall->UpdatePivot(Pivot::MiddleRight);
    sfxUpdatePowerLevel->Play();
    co_await powerBall->ScaleTo(0.05f, 1.4f);

    sparkles.Enable();
    sparkles.Rotate(0, -70);
    curModel = model;
    // The count restarts at 0 so that the fill can run up to the new progress: with 12 points it
    // shows 0 first and then counts to 12. When maxed out there is no fill, so the final progress
    // is shown at once.
    curModel.Progress = model.IsMaxedOut ? model.Progress : 0;
    progressLabel->SetText(curModel.ProgressText());
    levelLabel->SetText(Text(model.Level));

    constexpr float FlashRed = 0.7f;
    const auto redden = [this](float red) { levelLabel->SetColor({red, 0, 0}); };
    // Set directly as well, since the tween only starts after its delay of 0.1. It runs alongside
    // the ball's shrinking with the same timing, so awaiting the latter covers both.
    redden(FlashRed);
    levelLabel->Tween(0.3f, redden, FlashRed, 0, {.Delay = 0.1f, .Easing = Ease::InQuint});
    co_await powerBall->ScaleTo(0.3f, 1, {.Delay = 0.1f, .Easing = Ease::InQuint});

    if (!model.IsMaxedOut && model.Progress != 0) {
        // Not awaited, so the returned promise resolves while the bar is still filling. The fill
        // has its own copy of the model and outlasts this coroutine.
        Animate_PowerPointProgress(model);
    }
}

IPromise<> PowerMeter::Animate_PowerPointProgress(PowerModel model) {
    // The bar follows the fraction and the count follows the tween's own 0 to 1. For 12 points at
    // a ProgressPct of 0.3, halfway gives a width of 27.6 and a count of 6.
    const auto fill = [this, endCount = model.Progress](const TweenStep<float>& step) {
        ShowFraction(step.Value);
        ShowCount(RoundToInt(endCount * step.ValueNorm));
    };
    sfxMeterFill->Play({.Loop = true});
    co_await fillOff->Tween(model.ProgressPct() / ProgressAnimSpeed, fill, 0, model.ProgressPct());

    sfxMeterFill->StopRespectingLoop();
    // Settles the exact final state; this is also where a completed level switches to the full bar
    // and twinkles.
    Redraw(model);
}

void PowerMeter::PulseMeter() {
    // The full bar gets a material of its own, because changing the colour of commonMat would make
    // every part that shares it throb too.
    const auto material = QdMaterial::Create(this, ShaderStore::AlphaSelfIllum_MultF4(), commonMat->MainTexture());
    fillOn->SetMaterial(material);
    const auto light = [material](float brightness) {
        material->SetColor(ShaderProps::Color, {brightness, brightness, brightness});
    };
    Tween(0.7f, light, 1.05f, 0.8f, {.Easing = Ease::InOutQuad, .Looper = BackAndForth()});
}

void PowerMeter::PulseBolt() {
    StartThrobbing(bolt);
}

void PowerMeter::StopPulsingBolt() {
    StopThrobbing(bolt);
}

Engine::Vector2 PowerMeter::GetBoltPosInSpaceOf(const Engine::Transform& target) const {
    // Measured from the front image rather than the bolt, so the bolt's throbbing has no bearing
    // on the result.
    return front->GetPositionInSpaceOf(target, {22, -18, 0});
}

void PowerMeter::ShowCurrent() {
    levelLabel->SetText(Text(curModel.Level));
    progressLabel->SetText(curModel.ProgressText());
    ShowFraction(curModel.ProgressPct());
    ShowFull(curModel.IsLevelComplete());
}

void PowerMeter::ShowFull(bool isFull) {
    fillOn->SetEnabled(isFull);
    fillOff->SetEnabled(!isFull);
}

void PowerMeter::ShowCount(int progress) {
    // Runs at each tween step but sets the text only when the whole number changes: 12.4 and 12.2
    // both round to 12, and the second leaves the label alone.
    if (std::exchange(curModel.Progress, progress) != progress) {
        progressLabel->SetText(curModel.ProgressText());
    }
}

void PowerMeter::ShowFraction(float fraction) {
    // Half progress gives 15 + 0.5 * 84 = 57. The fraction is not clamped, so a value above 1
    // would widen the fill past its maximum.
    fillOff->SetWidth(std::lerp(MinProgressWidth, MaxProgressWidth, fraction));
}

} // namespace Quandrel::Games::Vtx
