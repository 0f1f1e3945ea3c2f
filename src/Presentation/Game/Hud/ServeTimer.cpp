/*
 * Draws a serve timer whose notches follow a progress value, and warns near the end with sounds
 * and popping alert images. Two paths run side by side: SetProgress drives the shader and the
 * notches' flashes, while Startt sets waits, worked out from serveTime, for the countdown sound
 * and the alerts. Stop clears the running flag, which those waits check when they come due, and
 * Resett returns everything to the start.
 */
#include "Presentation/Game/Hud/ServeTimer.h"

#include "Presentation/Atlases/Match.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Games.Core.Engine/Rendering/UvBuilder.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {

namespace {

/// The grey level that the notches rest at; they flash to white.
constexpr float ColorV = 0.78f;
// Marks the grey tweens, so that they can be ended without touching the timer's other tweens.
constexpr const char* ColorTween = "Color";

// Seconds before the time is up.
constexpr float CountdownLead = 2.8f;
// The last alert pops 1 s after the first, 0.68 s before the end, and its four beats take about
// 0.53 s.
constexpr float AlertsLead = 1.68f;

constexpr float AlertBeat = 2 / 15.0f;
// Offsets from the timer's middle. AnimateAlerts pops them in the order 1, 2, 0.
constexpr std::array<Engine::Vector2, 3> AlertPositions{{{0, 33}, {-10, 33}, {10, 40}}};

} // namespace

Ref<ServeTimer> ServeTimer::Create(const CreateArgs& args) {
    auto timer = Control::Create<ServeTimer>(args.Control);
    timer->Build(args);
    return timer;
}

void ServeTimer::Build(const CreateArgs& args) {
    sfxAlert = AddAudioEmitter(AudioClipLibrary().Match_ServeMeter_Alert());
    sfxCountdown = AddAudioEmitter(AudioClipLibrary().Match_ServeMeter_Countdown());
    sfxTick = AddAudioEmitter(AudioClipLibrary().Match_ServeMeter_Tick(), std::nullopt, true);
    serveTime = args.ServeTime.TotalSeconds();

    const auto& atlas = Atlases::Match::Instance;
    const auto material = QdMaterial::Create(this, ShaderStore::AlphaSelfIllum(), args.Texture);
    const UvBuilder::Corners wholeQuad = UvBuilder::Quad();

    const auto base = Image::Create({.Control = {.Parent = this, .Layout = BottomLeft(), .Name = "Base"},
                                     .Material = material,
                                     .Sprite = atlas.ServeTimer_Base()});
    // Has its own shader, so the progress is written to a material that base and stroke do not
    // use.
    fill = Image::Create({.Control = {.Parent = base, .Name = "Fill"},
                          .Shader = ShaderStore::Custom_Match_ServeTimer(),
                          .Size = {{19, 19}},
                          .Sprite = atlas.ServeTimer_Notches(),
                          .Texture = args.Texture,
                          .UVs1 = {wholeQuad.begin(), wholeQuad.end()}});
    SetGrey(ColorV);
    Image::Create({.Control = {.Parent = base, .Name = "Stroke"}, .Material = material, .Sprite = atlas.ServeTimer_Stroke()});

    for (std::size_t i = 0; i < alerts.size(); ++i) {
        alerts[i] = Image::Create({.Control = {.Parent = this,
                                               .Enabled = false,
                                               .Layout = MiddleCenter().Offset(AlertPositions[i]),
                                               .Name = Format("Warning{0}", i)},
                                   .Sprite = atlas.ServeTimer_Alert(),
                                   .Texture = args.Texture});
    }
}

// Moves on by at most one stage a call: a jump from 0.4 to 0.8 enters ThirdQuarter, and the next
// call enters LastQuarter. A value below 0.5 goes back to FirstHalf and ends any flashing.
void ServeTimer::SetProgress(float value) {
    fill->Material()->SetFloat(ShaderProps::Progress, value);

    if (value < 0.5f && stage != Stage::FirstHalf) {
        stage = Stage::FirstHalf;
        DestroyTweensOfKind(ColorTween);
        SetGrey(ColorV);
    } else if (value >= 0.5f && stage == Stage::FirstHalf) {
        stage = Stage::ThirdQuarter;
        // A single flash: 0.1 s up, 0.1 s at white, 0.1 s down.
        TweenGrey(ColorV, 1).Then([this] { TweenGrey(1, ColorV, {.Delay = 0.1f}); });
    } else if (value >= 0.75f && stage == Stage::ThirdQuarter) {
        stage = Stage::LastQuarter;
        TweenGrey(ColorV, 1, {.Looper = BackAndForth()});
    } else if (gt_eq(value, 1)) {
        DestroyTweensOfKind(ColorTween);
    }
}

void ServeTimer::SetGrey(float level) {
    fill->SetColor({level, level, level});
}

IPromise<> ServeTimer::TweenGrey(float from, float to, TweenOptions options) {
    // Overwrites any kind in the options, so DestroyTweensOfKind finds each grey tween.
    options.Kind = ColorTween;
    return Tween(0.1f, [this](float level) { SetGrey(level); }, from, to, std::move(options));
}

void ServeTimer::Resett() {
    running = true;
    DestroyAllTweens();
    DestroyAllWaits();

    // With the stage already at FirstHalf, SetProgress(0) skips its own reset branch, so the grey
    // is set separately below.
    stage = Stage::FirstHalf;
    SetProgress(0);
    SetGrey(ColorV);

    for (const Ref<Image>& alert : alerts) {
        alert->DestroyAllTweens();
        alert->Disable();
    }
}

void ServeTimer::Startt() {
    Resett();
    sfxTick->Play({.Loop = true});

    // For a serve of 8 s the countdown sounds at 5.2 s and the alerts start at 6.32 s. A serve
    // shorter than a lead gives a wait of 0 instead of a negative one.
    Wait(std::max(0.0f, serveTime - AlertsLead)).Then([this] { AnimateAlerts(); });
    Wait(std::max(0.0f, serveTime - CountdownLead)).Then([this] {
        if (running) {
            sfxCountdown->Play();
        }
    });
}

void ServeTimer::Stop() {
    running = false;
    sfxCountdown->Stop();
    sfxTick->StopRespectingLoop();
}

void ServeTimer::AnimateAlerts() {
    if (running) {
        PopAlert(alerts[1], 0, true);
        PopAlert(alerts[2], 0.5f, true);
        PopAlert(alerts[0], 1, false);
    }
}

IPromise<> ServeTimer::PopAlert(Ref<Image> alert, float delay, bool disableAtEnd) {
    // Clear before it is enabled, so nothing shows during the delay.
    alert->SetAlpha(0);
    alert->Enable();
    co_await alert->Wait(delay);

    sfxAlert->Play();
    alert->SetAlpha(1);
    alert->SetLocalRotEulerZ(0);
    alert->SetScaleF(0.4f);

    // Not awaited: the rocking runs beside the scaling. It lasts 1 + 2 + 2 = 5 beats, the same as
    // four scalings and the final fade, so the alert is disabled just as it has faded out.
    RockAlert(alert, disableAtEnd);
    for (const float scale : {1.0f, 0.6f, 1.0f, 0.6f}) {
        co_await alert->ScaleTo(AlertBeat, scale);
    }

    if (disableAtEnd) {
        alert->ScaleTo(AlertBeat, 1);
        alert->FadeTo(AlertBeat, 0);
    } else {
        // The last alert keeps pulsing until Resett destroys its tweens.
        alert->ScaleTo(2 * AlertBeat, 1, {.Looper = BackAndForth()});
        alert->FadeTo(2 * AlertBeat, 0.6f, {.Looper = BackAndForth()});
    }
}

// The angle goes from 0 to -25, over to 25 and back to 0.
IPromise<> ServeTimer::RockAlert(Ref<Image> alert, bool disableAtEnd) {
    co_await alert->RotateBy(AlertBeat, -25);
    co_await alert->RotateBy(2 * AlertBeat, 50);
    co_await alert->RotateBy(2 * AlertBeat, -25, {.DisableOnComplete = disableAtEnd});
}

} // namespace Quandrel::Games::Vtx
