/*
 * Supplies the parts from which event panels are assembled, each placed from fixed offsets within
 * the panel. BuildBackground sets the panel's size, so derived panels should call it before
 * anything that depends on that size. The other helpers add their parts independently and draw
 * with the shared material where they show sprites.
 */
#include "Presentation/Screens/Home/EventPanel.h"

#include "Presentation/Atlases/Home.h"
#include "Presentation/Controls/Timers/Timers.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::Home {

void EventPanel::BuildBackground(Sprite sprite) {
    SetSizeDelta(sprite.Size());
    AddImage("background", BottomRight(), sprite);

    // Scaling works from the pivot, so with x at 1 the right edge stays put while the panel
    // swells.
    UpdatePivot({{1, 0.2f}});
    MakeInteractable();
    SwellOnTap(this);
}

Ref<Image> EventPanel::AddPicture(Sprite sprite) {
    return AddImage("icon", TopCenter().Offset(4, 3), sprite);
}

Ref<Label> EventPanel::AddCaption(std::string name, std::string_view textId) {
    return Label::Create(
        {.Control = {.Parent = this, .Layout = BottomRight().Offset(-4, 17).Size(66, 22), .Name = std::move(name)},
         .Text = Texts().Get(textId),
         .QdStyle = VtxLabelStyles::HeadingXLItalic(),
         .Alignment = TextAlignment::MiddleCenter,
         .CharacterSpacing = -1.8f,
         .Color = VtxColors::TextYellow,
         .Face = {1.2f},
         .Outline = {VtxColors::StrokeBlack, 3.5f}});
}

void EventPanel::AddMeter(const EventProgressModel& progress, const MeterLook& look) {
    const auto meter =
        AddImage("meter", BottomRight().Offset(-3, 20), look.Base.value_or(Atlases::Home::Instance.Event_Meter_Base()));
    // At a count of zero the fill is left out altogether. Otherwise the hidden share shrinks as
    // progress grows: with the default 0.82 and a progress of 0.25, 0.82 * 0.75 = 0.615 is
    // concealed.
    if (progress.Count > 0) {
        AddImage("fill", MiddleLeft().Offset(5, 0), look.Fill, meter)->ConcealX(look.ConcealMin * (1 - progress.ProgressPct()));
    }
    if (look.Stroke) {
        AddImage("cover", MiddleCenter(), *look.Stroke, meter);
    }
    Label::Create({.Control = {.Parent = meter, .Layout = MiddleCenter().Offset(6, 0).Size(46, 18), .Name = "progress"},
                   .Text = Format("{0}/{1}", progress.Count, progress.Target),
                   .QdStyle = VtxLabelStyles::HeadingSItalic(),
                   .Alignment = TextAlignment::MiddleCenter,
                   .Face = {1},
                   .Outline = {VtxColors::StrokeBlack, 3}});
    AddImage("front", MiddleLeft().Pivot_MiddleCenter().Offset(4, 2), look.Front, meter);
}

// The end time is turned into a remaining span here, so the timer counts from the moment of this
// call.
Ref<TimerShort> EventPanel::AddTimer(DateTime endTime) {
    return TimerShort::Create({.Control = {.Parent = this, .Layout = BottomRight().Offset(-3, 4)},
                               .Material = material,
                               .Sprites = &Atlases::Home::Instance},
                              TimeUntil(endTime));
}

} // namespace Quandrel::Games::Vtx::Screens::Home
