/*
 * Builds two countdowns over the label and time source of `TimerControl`. The large one only
 * follows the time. The small one has its own frame step: while running it refreshes the label,
 * and at zero it writes the last time, stops and raises `expired`. The flashing of `ShowExpired`
 * is separate and has to be started by the caller.
 */
#include "Presentation/Controls/Timers/Countdowns.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

#include <utility>

namespace Quandrel::Games::Vtx {

Ref<CountdownLarge> CountdownLarge::Create(const CreateArgs& args, ICountdownModel model) {
    auto countdown = Control::Create<CountdownLarge>(args.Control);
    Image3Patch::Create({.Control = {.Parent = countdown, .Layout = Fill(), .Name = "background"},
                         .Material = args.Material,
                         .Sprites = args.Sprites->Countdown()});
    countdown->label = Label::Create(
        {.Control = {.Parent = countdown, .Layout = StretchMiddle().Pivot_MiddleLeft().Rect(58, 0.1f, -73, 24), .Name = "label"},
         .QdStyle = VtxLabelStyles::HeadingXLItalic(),
         .Alignment = TextAlignment::MiddleLeft,
         .CharacterSpacing = 3,
         .Color = args.TextColor});
    // Comes after the label is made, since `Follow` writes to it at once.
    countdown->Follow(std::move(model), std::make_unique<CountdownTextFormatter>());
    return countdown;
}

Ref<CountdownSmall> CountdownSmall::Create(const CreateArgs& args, ICountdownModel model) {
    auto countdown = Control::Create<CountdownSmall>(args.Control);
    countdown->Build(args);
    countdown->Follow(std::move(model), std::make_unique<CountdownTextFormatter>());
    return countdown;
}

void CountdownSmall::Build(const CreateArgs& args) {
    textColor = args.TextColor;
    flashClip = Retained(AudioClipLibrary().Common_Flock(), this);

    Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(7, -1.5f), .Name = "background"},
                   .Material = args.Material,
                   .Sprite = args.Sprites->CountdownSmall_Background()});
    icon = Image::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Pivot(args.IconPivot).Offset(args.IconOffset), .Name = "icon"},
         .Material = args.Material,
         .Sprite = args.Sprites->CountdownSmall_Icon()});
    label = Label::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Pivot_MiddleLeft().Offset(19.5f, -7.5f).Size(38, 20), .Name = "label"},
         .QdStyle = VtxLabelStyles::HeadingSItalic(),
         .Alignment = TextAlignment::MiddleLeft,
         .CharacterSpacing = 5,
         .Color = textColor,
         .Face = {-0.3f}});
}

void CountdownSmall::Update() {
    // A stopped countdown leaves its label alone, though the model's time goes on; after `Resume`
    // the label jumps to the time then left.
    if (!running || IsDisposed()) {
        return;
    }
    if (timeLeft() > TimeSpan::Zero) {
        Refresh();
        return;
    }

    RefreshAfresh(); // the last step may be shorter than a second
    // Cleared before the event, so that a listener may call `Resume` without being overruled. If
    // the time is still not above zero, the next step then expires again.
    running = false;
    expired.Invoke();
}

void CountdownSmall::Reset() {
    // The tweens and waits go first, so that no running pulse or flash changes the look after it
    // has been restored.
    DestroyAllTweens();
    DestroyAllWaits();
    icon->SetScaleF(1);
    label->SetColor(textColor);
}

void CountdownSmall::PulseIcon() {
    Pulse(icon, 0.15f, 1.2f, 2);
}

IPromise<> CountdownSmall::ShowExpired() {
    // The colour at the time of the call is the one flashed back to. Call `Reset` before a second
    // run, or the label is already red and nothing is seen to change.
    const Engine::Color before = label->Color();
    // Five steps of 0.15 seconds, 0.75 in all. Beginning and ending on red gives three flashes,
    // each with its sound.
    for (const bool isRed : {true, false, true, false, true}) {
        label->SetColor(isRed ? VtxColors::RadicalRed : before);
        if (isRed) {
            PlayAudioClip(flashClip);
        }
        co_await Wait(0.15f);
    }
}

Engine::Vector3 CountdownSmall::GetIconWorldPos() const {
    return icon->Transform().WorldPosition();
}

} // namespace Quandrel::Games::Vtx
