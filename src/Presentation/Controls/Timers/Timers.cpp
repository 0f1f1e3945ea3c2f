/*
 * Builds the timers that show the time left in words. The large, event and season timers share
 * `TimerLarge::Build` and differ in their texts and label style; each counts towards a fixed end.
 * The short timer takes any time source instead, which `Bind` can replace later. In each the label
 * is made before `Follow`, which writes to it at once.
 */
#include "Presentation/Controls/Timers/Timers.h"

#include "Presentation/Gui.h"

#include <utility>

namespace Quandrel::Games::Vtx {

Ref<TimerLarge> TimerLarge::Create(const CreateArgs& args, const TimerLargeModel& model) {
    auto timer = Control::Create<TimerLarge>(args.Control);
    timer->Build(args, model.EndTime, VtxLabelStyles::HeadingMItalic());
    return timer;
}

void TimerLarge::Build(const CreateArgs& args, DateTime endTime, const LabelStyle& style) {
    Image3Patch::Create({.Control = {.Parent = this, .Layout = Fill(), .Name = "background"},
                         .Material = args.Material,
                         .Sprites = args.Sprites->Timer()});
    label = Label::Create(
        {.Control = {.Parent = this, .Layout = StretchMiddle().Pivot_MiddleLeft().Rect(54, 0, 9, 18), .Name = "label"},
         .QdStyle = style,
         .Alignment = TextAlignment::MiddleLeft});
    // The time left is worked out from the clock at each refresh, so slow or skipped frames add no
    // error. `RunningText` has to be set by now, as `value()` throws without it; a missing expired
    // text becomes an empty one.
    Follow(TimeUntil(endTime), std::make_unique<StandardTimerTextFormatter>(&Texts(), args.RunningText.value(),
                                                                            args.ExpiredText.value_or(Text::Empty),
                                                                            args.LongRunningText, args.LongRunningMin));
}

// The arguments are taken by value so that missing texts can be filled in before `Build` reads
// them.
Ref<EventTimer> EventTimer::Create(CreateArgs args, const EventTimerModel& model) {
    args.RunningText = args.RunningText.value_or(Texts().Get("general.timer.running.eventEnds"));
    args.ExpiredText = args.ExpiredText.value_or(Texts().Get("general.timer.expired.eventEndsSoon"));

    auto timer = Control::Create<EventTimer>(args.Control);
    timer->Build(args, model.EndTime, VtxLabelStyles::HeadingMItalic());
    return timer;
}

Ref<SeasonTimer> SeasonTimer::Create(CreateArgs args, const SeasonTimerModel& model) {
    args.RunningText = args.RunningText.value_or(Texts().Get("screens.seasonPass.timer.seasonEnds"));
    // Unlike the running text, this replaces whatever the caller gave: the wording depends on
    // whether another season follows.
    args.ExpiredText =
        Texts().Get(model.IsFinalSeason ? "screens.seasonPass.timer.comingSoon" : "screens.seasonPass.timer.lastChance");

    auto timer = Control::Create<SeasonTimer>(args.Control);
    timer->Build(args, model.RefreshTime, VtxLabelStyles::HeadingXLItalic());
    // Only possible after `Build`, which makes the label 18 high; the larger style of this timer
    // gets 23.
    timer->label->SetHeight(23);
    return timer;
}

Ref<TimerShort> TimerShort::Create(const CreateArgs& args, IShortTimerModel model) {
    auto timer = Control::Create<TimerShort>(args.Control);
    timer->Build(args);
    timer->Follow(std::move(model),
                  std::make_unique<ShortTimerTextFormatter>(&Texts(), Texts().Get("general.timer.expired.soon")));
    return timer;
}

void TimerShort::Build(const CreateArgs& args) {
    // A fixed size, set whatever layout the caller gave. The label's offset of -7.5 is half the
    // height of 15, which centres it vertically.
    SetSizeDelta({69, 15});
    Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(7, -1.5f), .Name = "background"},
                   .Material = args.Material,
                   .Sprite = args.Sprites->TimerShort_Background()});
    Image::Create({.Control = {.Parent = this, .Layout = TopLeft(), .Name = "clock"},
                   .Material = args.Material,
                   .Sprite = args.Sprites->TimerShort_Clock()});
    label = Label::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Pivot_MiddleLeft().Offset(17, -7.5f).Size(47, 18), .Name = "timer"},
         .QdStyle = VtxLabelStyles::HeadingXXSItalic(),
         .Alignment = TextAlignment::MiddleLeft,
         .AutoSizing = true,
         .FontSizeMax = 9.5f,
         .FontSizeMin = 5});
}

void TimerShort::Bind(IShortTimerModel model) {
    // Swapping the source is enough, as the formatter and the frame step from `Follow` stay in
    // use.
    timeLeft = std::move(model);
    // The new model may have more time left than the old one, which a plain `Refresh` would not
    // show.
    RefreshAfresh();
}

} // namespace Quandrel::Games::Vtx
