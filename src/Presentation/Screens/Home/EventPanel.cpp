#include "Presentation/Screens/Home/EventPanel.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::Home {

void EventPanel::BuildBackground(Sprite sprite) {
    SetSizeDelta(sprite.Size());
    AddImage("background", BottomRight(), sprite);

    UpdatePivot({{1, 0.2f}});
    MakeInteractable();
    SwellOnTap(this);
}

Ref<Label> EventPanel::AddCaption(std::string name, std::string_view textId, Engine::Vector2 offset) {
    return Label::Create(
        {.Control = {.Parent = this, .Layout = TopRight().Offset(offset.x, offset.y).Width(61), .Name = std::move(name)},
         .Text = Texts().Get(textId),
         .QdStyle = VtxLabelStyles::HeadingXLItalic(),
         .Alignment = TextAlignment::BaselineLeft,
         .CharacterSpacing = -1.8f,
         .Color = VtxColors::TextYellow,
         .Face = {1.2f},
         .Outline = {VtxColors::StrokeBlack, 3.5f}});
}

void EventPanel::AddProgress(const Ref<Control>& meter, const EventProgressModel& progress, Engine::Vector2 offset) {
    Label::Create({.Control = {.Parent = meter, .Layout = TopCenter().Offset(offset.x, offset.y).Width(34), .Name = "progress"},
                   .Text = Format("{0}/{1}", progress.Count, progress.Target),
                   .QdStyle = VtxLabelStyles::HeadingXSItalic(),
                   .Alignment = TextAlignment::TopCenter,
                   .CharacterSpacing = -2,
                   .Face = {0.3f}});
}

Ref<Label> EventPanel::AddTimerLabel(float x) {
    ListenTo(Engine::FramePhase::Frame);
    return Label::Create(
        {.Control = {.Parent = this, .Layout = BottomLeft().Pivot_MiddleCenter().Offset(x, 6.1f).Size(47, 18), .Name = "timer"},
         .QdStyle = VtxLabelStyles::HeadingXXSItalic(),
         .Alignment = TextAlignment::MiddleLeft,
         .AutoSizing = true,
         .FontSizeMax = 8,
         .FontSizeMin = 5});
}

ShortTimerTextFormatter EventPanel::CreateTimerFormatter() {
    return {&Texts(), Texts().Get("general.timer.expired.soon")};
}

void EventPanel::ShowTime(const Ref<Label>& label, TimerTextFormatter& formatter, TimeSpan remaining) {
    if (auto text = formatter.TryFormat(remaining)) {
        label->SetText(std::move(*text));
    }
}

} // namespace Quandrel::Games::Vtx::Screens::Home
