/*
 * Covers the screen with two coloured panels that mirror each other's movement, then uncovers it.
 * AnimateIn slides them together along the screen's diagonal, then swaps them for an upper and a
 * lower half, from which AnimateOut parts them. Each animation first destroys running tweens and
 * resets the panels, so leftover positions do not matter.
 */
#include "Presentation/Frame/ScreenWipe.h"

#include "Presentation/Gui.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

constexpr float InTime = 0.3f;  // seconds
constexpr float OutTime = 0.2f; // seconds
constexpr float Volume = 0.6f;

Engine::Vector2 ScreenSize() {
    return DeviceScreen::Instance()->ScreenSizeScaled;
}

void PlaceOnAnchor(Panel& panel, Pivot pivot, Engine::Vector2 size, float rotation) {
    panel.Transform().SetPivot(pivot);
    panel.SetAnchoredPos({0, 0});
    panel.SetSizeDelta(size);
    panel.SetLocalRotEulerZ(rotation);
}

} // namespace

Ref<ScreenWipe> ScreenWipe::Create(CreateArgs args) {
    args.Control.Layout = args.Control.Layout.value_or(FullScreen());
    auto wipe = Control::Create<ScreenWipe>(args.Control);
    wipe->Build(args.Color);
    return wipe;
}

void ScreenWipe::Build(Engine::Color color) {
    MakeInteractable();
    sfxAnimateIn = AddAudioEmitter(AudioClipLibrary().Common_ScreenWipe_In(), Volume);
    sfxAnimateOut = AddAudioEmitter(AudioClipLibrary().Common_ScreenWipe_Out(), Volume);

    panel1 = Panel::Create({.Control = {.Parent = this, .Layout = TopRight(), .Name = "panel1"}, .Color = color});
    panel2 = Panel::Create({.Control = {.Parent = this, .Layout = BottomLeft(), .Name = "panel2"}, .Color = color});
    ResetForAnimIn();
}

Task<> ScreenWipe::AnimateIn() {
    DestroyAllTweens();
    ResetForAnimIn();
    SetPanelsEnabled(true);
    sfxAnimateIn->Play();

    // Carries each panel's pivot to the opposite corner of the screen, so their long edges meet on
    // the diagonal.
    co_await MovePanels(InTime, -ScreenSize(), {});
    ResetForAnimOut();
}

Task<> ScreenWipe::AnimateOut(float delay) {
    DestroyAllTweens();
    ResetForAnimOut();

    // The sound hangs on the tween's start, not on this call, so that it goes with the movement
    // when there is a delay.
    co_await MovePanels(OutTime, {0, ScreenSize().y / 2}, {.Delay = delay, .OnStart = [this] { sfxAnimateOut->Play(); }});
    SetPanelsEnabled(false);
}

void ScreenWipe::Show() {
    SetPanelsEnabled(true);
    ResetForAnimOut();
}

void ScreenWipe::SetColor(Engine::Color color) {
    panel1->SetColor(color);
    panel2->SetColor(color);
}

void ScreenWipe::Hide() {
    DestroyAllTweens();
    // Stopped here, the sounds are over at once, as a new wipe's would be; stopped with the wipe, a play would be
    // reported over only in the next frame, and until then a new play would be ignored.
    sfxAnimateIn->Stop();
    sfxAnimateOut->Stop();
    Disable();
}

// Leaves both panels disabled just outside opposite corners, each turned so that its long edge
// continues the screen's diagonal. On a 1600 by 1200 screen they are 2000 long, the diagonal's
// length, and turned by about -53.1 degrees.
void ScreenWipe::ResetForAnimIn() {
    const Engine::Vector2 screen = ScreenSize();
    const Engine::Vector2 size{screen.x, glm::length(screen)};
    const float rotation = -glm::degrees(std::atan2(screen.x, screen.y));

    SetPanelsEnabled(false);
    PlaceOnAnchor(*panel1, Pivot::BottomRight, size, rotation);
    PlaceOnAnchor(*panel2, Pivot::TopLeft, size, rotation);
}

// Together the halves cover the whole screen, so the change from the slanted panels does not show.
// Each then needs to travel only half the height to leave.
void ScreenWipe::ResetForAnimOut() {
    const Engine::Vector2 half{ScreenSize().x, ScreenSize().y / 2};
    PlaceOnAnchor(*panel1, Pivot::TopRight, half, 0);
    PlaceOnAnchor(*panel2, Pivot::BottomLeft, half, 0);
}

void ScreenWipe::SetPanelsEnabled(bool enabled) {
    panel1->SetEnabled(enabled);
    panel2->SetEnabled(enabled);
}

// Offsets start at zero, so the panels must already stand on their anchors. The second gets the
// negated offset: at {0, 600} the first is 600 up, the other 600 down.
IPromise<> ScreenWipe::MovePanels(float time, Engine::Vector2 distance, TweenOptions options) {
    const auto move = [this](const TweenStep<Engine::Vector2>& step) {
        panel1->SetAnchoredPos(step.Value);
        panel2->SetAnchoredPos(-step.Value);
    };
    return TweenV2(TweenKind::Move, time, move, {0, 0}, distance, std::move(options));
}

} // namespace Quandrel::Games::Vtx
