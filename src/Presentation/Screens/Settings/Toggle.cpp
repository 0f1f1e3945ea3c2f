/*
 * Draws an on/off switch from a stretched track and a knob, and keeps both in step with one flag.
 * A tap flips the flag through `SetState`, the same path that code uses, so either way the
 * pictures change first and listeners hear of it last.
 */
#include "Presentation/Screens/Settings/Toggle.h"

#include "Quandrel.Games.Core.Engine/Gui/Layout/LayoutBuilder.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::Settings {

namespace {

constexpr float TrackLength = 1.66f; // knob widths

} // namespace

Ref<Toggle> Toggle::Create(const CreateArgs& args) {
    auto toggle = Control::Create<Toggle>(args.Control);
    toggle->Build(args);
    return toggle;
}

void Toggle::Build(const CreateArgs& args) {
    // Stored before the images are made, because `TrackSprites` and `KnobPosX` read the atlas and
    // the state.
    alpha = args.Alpha;
    atlas = args.Atlas;
    state = args.State;

    const Sprite knob = atlas->Toggle_Switch();
    SetSizeDelta({TrackLength * knob.Size().x, knob.Size().y});

    background = Image3Patch::Create({.Control = {.Parent = this, .Layout = StretchMiddle(), .Name = "background"},
                                      .Material = args.Material,
                                      .Sprites = TrackSprites()});
    switcher = Image::Create({.Control = {.Parent = this, .Layout = MiddleCenter().Offset(KnobPosX()), .Name = "switcher"},
                              .Material = args.Material,
                              .Sprite = knob});

    if (args.MakeInteractable) {
        MakeInteractable(true);
    }
}

void Toggle::SetState(bool value) {
    // Setting the present value raises no event, so a listener that sets it again doesn't loop.
    if (value == state) {
        return;
    }

    state = value;
    switcher->SetAnchoredPosX(KnobPosX());
    background->SetSprites(TrackSprites());
    stateChanged.Invoke(state);
}

void Toggle::SetAlpha(float value) {
    alpha = value;
    background->SetAlpha(value); // the knob shares the material
}

void Toggle::OnTapped(TapEventData data) {
    VtxControl::OnTapped(std::move(data));
    SetState(!state);
}

Image3PatchSprites Toggle::TrackSprites() const {
    return state ? atlas->Toggle_Background_On() : atlas->Toggle_Background_Off();
}

float Toggle::KnobPosX() const {
    // Puts the knob flush with the track's end: a knob 50 wide has a track of 83 and moves 0.66 *
    // 50 / 2 = 16.5 from the centre, and 16.5 + 25 is 41.5, half the track.
    const float posXOn = (TrackLength - 1) * atlas->Toggle_Switch().Size().x / 2;
    return state ? posXOn : -posXOn;
}

} // namespace Quandrel::Games::Vtx::Screens::Settings
