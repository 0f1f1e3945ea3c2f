/*
 * Shows a count on a small picture and keeps the number and its text in step. Changes go through
 * `SetCount`, which also stops a running pulse, so a caller that wants both sets the count first
 * and calls `Pulse` after it.
 */
#include "Presentation/Controls/Badges/NotificationBadge.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

Ref<NotificationBadge> NotificationBadge::Create(const CreateArgs& args) {
    auto badge = Control::Create<NotificationBadge>(args.Control);
    badge->Build(args);
    return badge;
}

void NotificationBadge::Build(const CreateArgs& args) {
    SetSizeDelta(args.Sprite.Size());
    count = args.Count;

    const auto image = Image::Create(
        {.Control = {.Parent = this, .Layout = TopLeft(), .Name = "badge"}, .Material = args.Material, .Sprite = args.Sprite});
    label = Label::Create({.Control = {.Parent = image, .Layout = MiddleCenter(), .Name = "text"},
                           .Text = Text(count),
                           .QdStyle = VtxLabelStyles::TextSItalic(),
                           .Alignment = TextAlignment::MiddleCenter,
                           .Underlay = {.Color = VtxColors::StrokeBlack_20, .OffsetX = 0.5f, .OffsetY = -0.5f},
                           .Width = 20});
}

void NotificationBadge::SetCount(int value) {
    DestroyTweensOfKind(TweenKind::Scale);
    count = value;
    label->SetText(Text(count));
}

void NotificationBadge::DecrementCount(bool disableWhenZero) {
    // From here on `count` is the new value: going from 1 to 0 hides the badge if the flag is set,
    // and otherwise leaves it showing "0".
    SetCount(count - 1);
    if (disableWhenZero && count == 0) {
        Disable();
    }
}

void NotificationBadge::Pulse() {
    // Scaling works around the pivot, so it is moved to the middle first; otherwise the badge
    // would grow away from a corner or edge.
    UpdatePivot(Pivot::MiddleCenter);
    TweenExtensions::Pulse(this, 0.2f, 1.2f, 6);
}

} // namespace Quandrel::Games::Vtx
