/*
 * Assembles the picture at the top of the screen and lays a translucent black band along its lower
 * edge, which carries the title and the optional timer. The level meter hangs on the header itself
 * instead of the band. A tap on the meter travels outwards as an event: the header does no
 * scrolling, and whoever listens to ScrollToCurrentLevelRequested has to do it.
 */
#include "Presentation/Screens/RoadToGlory/Header.h"

#include "Presentation/Atlases/RoadToGlory.h"
#include "Presentation/Controls/Meters/LevelMeter.h"
#include "Presentation/Controls/Timers/Timers.h"
#include "Presentation/Gui.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"

namespace Quandrel::Games::Vtx::Screens::RoadToGlory {

namespace {

const auto& Atlas = Atlases::RoadToGlory::Instance;

} // namespace

Ref<Header> Header::Create(const CreateArgs& args, const RoadToGloryModel& model) {
    auto header = Control::Create<Header>(args.Control);
    header->Build(args.Material, model);
    return header;
}

void Header::Build(const Ref<QdMaterial>& material, const RoadToGloryModel& model) {
    const auto picture = ImagePillarbox::Create({.Control = {.Parent = this, .Layout = StretchTop(), .Name = "header"},
                                                 .Material = material,
                                                 .Sprites = Atlas.Road_Header()});
    const auto band = Panel::Create(
        {.Control = {.Parent = picture, .Layout = StretchBottom().Rect(0, 5, 0, 65).Pivot_BottomLeft(), .Name = "alphaPanel"},
         .Alpha = 0.3f,
         .Color = Engine::Color::Black});
    BuildTitle(band, material);

    // An empty timer model leaves the band with the title alone.
    if (model.SeasonTimerModel) {
        SeasonTimer::Create({.Control = {.Parent = band, .Layout = TopLeft().Offset(6, 20).Size(190, 46)},
                             .Material = material,
                             .Sprites = &Atlas},
                            *model.SeasonTimerModel);
    }

    // The safe area margin is subtracted because y grows upwards: a margin of 40 gives an offset
    // of -36 and moves the meter down.
    const auto levelMeter = LevelMeter::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Offset(0, 4 - SafeAreaMarginTopScaled()), .Name = "LevelMeter"},
         .Interactable = true,
         .Material = material,
         .Sprites = &Atlas},
        model.LevelMeterModel);
    ScaleOnTap(levelMeter, {.Scale = 1.02f});
    levelMeter->Tapped().Add(this, [this] { scrollToCurrentLevelRequested.Invoke(); });
}

// The panel starts at 0 and is 50 wide, and the halftone starts at 50 at the same height, so the
// two join into one strip. If one is moved or resized, the other has to follow.
void Header::BuildTitle(const Ref<Control>& band, const Ref<QdMaterial>& material) {
    Image::Create({.Control = {.Parent = band, .Layout = TopLeft().Offset(50, -33), .Name = "halftone"},
                   .Material = material,
                   .Sprite = Atlas.Title_Halftone()});
    Panel::Create({.Control = {.Parent = band, .Layout = TopLeft().Offset(0, -33).Size(50, 25), .Name = "panel"},
                   .Color = QdColor::FromHex("5592DC")});
    // Portuguese sits 2.2 higher, at -42.8 instead of -45.
    Label::Create({.Control = {.Parent = band,
                               .Layout = TopLeft().Pivot_MiddleLeft().Offset(16, Select(-45.0f, {.pt = -42.8f})),
                               .Name = "text"},
                   .Text = Texts().Get("screens.roadToGlory.title"),
                   .QdStyle = VtxLabelStyles::DisplayXLItalic(),
                   .AutoSizing = true,
                   .CharacterSpacing = -3,
                   .Color = VtxColors::TextWhite,
                   .Face = {1},
                   .MaxWidth = 362,
                   .Outline = {VtxColors::StrokeBlack, 2.6f}});
}

} // namespace Quandrel::Games::Vtx::Screens::RoadToGlory
