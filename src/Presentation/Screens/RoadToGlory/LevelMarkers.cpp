/*
 * Makes the markers that stand on the road, as images whose type tells where a level lies relative
 * to the player's. A shared helper names and creates the image, and the kinds for completed and
 * current levels then get a number on top. A future marker stays without a number, and rocks once
 * its owner calls Wobble.
 */
#include "Presentation/Screens/RoadToGlory/LevelMarkers.h"

#include "Presentation/Gui.h"
#include "Quandrel.Core/Text/Format.h"

namespace Quandrel::Games::Vtx::Screens::RoadToGlory {

namespace {

template <class Marker>
Ref<Marker> CreateMarker(LevelMarkerArgs args) {
    // This changes the function's own copy of the arguments, not the caller's. Level 7 becomes
    // Level_007.
    args.Control.Name = FormatInvariant("Level_{0:000}", args.LevelNum);
    return Image::Create<Marker>({.Control = args.Control, .Material = args.Material, .Sprite = args.Sprite});
}

void CreateNumber(const Ref<Control>& marker, int levelNum, const LabelStyle& style, Engine::Color color,
                  const Label::UnderlayArgs& underlay = {}) {
    Label::Create({.Control = {.Parent = marker, .Layout = MiddleCenter().Offset(0, 1), .Name = "num"},
                   .Text = Text(levelNum),
                   .QdStyle = style,
                   .CharacterSpacing = -2,
                   .Color = color,
                   .Face = {0},
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Underlay = underlay,
                   .VerticalAlignment = VerticalTextAlignment::Middle});
}

} // namespace

Ref<CompletedLevel> CompletedLevel::Create(const LevelMarkerArgs& args) {
    auto marker = CreateMarker<CompletedLevel>(args);
    CreateNumber(marker, args.LevelNum, VtxLabelStyles::DisplayMItalic(), VtxColors::TextWhite.WithAlpha(0.7f));
    return marker;
}

Ref<CurrentLevel> CurrentLevel::Create(const LevelMarkerArgs& args) {
    auto marker = CreateMarker<CurrentLevel>(args);
    CreateNumber(marker, args.LevelNum, VtxLabelStyles::DisplayXLItalic(), VtxColors::TextWhite,
                 {.Color = VtxColors::TextBlack.WithAlpha(0.4f), .OffsetY = -0.75f, .Softness = 0.2f});
    return marker;
}

Ref<FutureLevel> FutureLevel::Create(const LevelMarkerArgs& args) {
    return CreateMarker<FutureLevel>(args);
}

// The turns add up to -3 + 6 - 3 = 0, so the marker swings to -3, to 3 and back to 0, and no tilt
// builds up over the rounds. The middle turn goes twice as far in twice the time, which keeps the
// average speed even. The loop has no exit, so code that awaits the promise does not get past it.
IPromise<> FutureLevel::Wobble() {
    // The pause is a tween's delay, because a wait would end for good when the marker scrolls out of sight.
    for (float pause = 0;; pause = 1) {
        co_await RotateBy(0.1f, -3, {.Delay = pause, .Easing = Ease::InOutQuad});
        co_await RotateBy(0.2f, 6, {.Easing = Ease::InOutQuad});
        co_await RotateBy(0.1f, -3, {.Easing = Ease::InOutQuad});
    }
}

} // namespace Quandrel::Games::Vtx::Screens::RoadToGlory
