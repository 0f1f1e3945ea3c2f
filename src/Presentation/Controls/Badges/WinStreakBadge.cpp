/*
 * Combines a win streak meter, stripped of its own texts, with a label for the bonus percentage
 * and a bolt at the label's corner. The steps build on one another: the meter gives the badge its
 * size, and the label is cropped before the bolt is hung from it.
 */
#include "Presentation/Controls/Badges/WinStreakBadge.h"

#include "Presentation/Controls/Meters/WinStreakMeter.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

Ref<WinStreakBadge> WinStreakBadge::Create(const CreateArgs& args, const WinStreakBadgeModel& model) {
    auto badge = Control::Create<WinStreakBadge>(args.Control);
    const auto meter = WinStreakMeter::Create({.Control = {.Parent = badge, .Layout = BottomRight()},
                                               .Material = args.Material,
                                               .ShowProgressText = false,
                                               .ShowStreak = false,
                                               .Sprites = args.Sprites},
                                              model.Meter);
    // The badge is exactly as large as the meter. The label, set 7 below the bottom edge, does not
    // count towards that size.
    badge->SetSizeDelta(meter->SizeDelta());

    const auto label =
        Label::Create({.Control = {.Parent = badge, .Layout = BottomCenter().Offset(0, -7), .Name = "label", .ScaleF = 1.35f},
                       .Text = Texts().Format("screens.matchResults.winStreak.bonus", model.BonusPct),
                       .QdStyle = VtxLabelStyles::HeadingXLItalic(),
                       .Alignment = TextAlignment::MiddleLeft,
                       .CharacterSpacing = -3,
                       .Face = {1.5f},
                       .LineSpacing = -14.8f,
                       .MaxWidth = 70,
                       .Outline = {VtxColors::StrokeBlack, 3.8f}});
    // The bolt is anchored to the label's top right corner, so the label is cropped first to
    // settle where that corner is.
    label->CropClose();
    // As a child of the label the bolt also takes on its scale, 1.35 × 1.4 = 1.89 relative to the
    // badge.
    Image::Create({.Control = {.Parent = label, .Layout = TopRight().Offset(0, 6), .Name = "bolt", .ScaleF = 1.4f},
                   .Material = args.Material,
                   .Sprite = args.Sprites->WinStreakBadge_Bolt()});
    return badge;
}

} // namespace Quandrel::Games::Vtx
