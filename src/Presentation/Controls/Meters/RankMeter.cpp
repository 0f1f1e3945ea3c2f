/*
 * Builds a rank shield with an optional trophy bar, and leaves the animation of both to
 * TrophyMeter's Advance and Promote. Create stores the material and the standing first, since
 * CreateBar and CreateShield read them. The shield is always made, the bar only on request, and
 * the bar's trophy, count and reward only below the highest rank. Fading goes through the shared
 * material for the images and through the shield's labels one by one.
 */
#include "Presentation/Controls/Meters/RankMeter.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

Ref<RankMeter> RankMeter::Create(const CreateArgs& args, const RankModel& model) {
    auto meter = Control::Create<RankMeter>(args.Control);
    meter->commonMat = args.Material;
    meter->shown = StandingOf(model);
    meter->SetSizeDelta({args.ShowMeter ? 116 : 45, 60});
    meter->MakeInteractable();
    // Without the bar, progressFill, maxLabel, iconTrophy, progressLabel and rewardIcon all stay
    // null; only the shield's parts and the glow exist.
    if (args.ShowMeter) {
        meter->CreateBar(*args.Sprites);
    }
    meter->CreateShield(*args.Sprites);
    return meter;
}

// HidesEmptyFill is left at its default here, and CreateBar makes the fill enabled whatever the
// progress. ProgressFillMaxMax stays one unit within the base's width of 94.
RankMeter::RankMeter()
    : TrophyMeter({.ProgressFillMin = 22,
                   .ProgressFillMax = 70,
                   .ProgressFillMaxMax = 93,
                   .RewardIconCentre = {20, 12},
                   .GlowHoldTime = 0.6f,
                   .RestTime = 0.25f}) {}

void RankMeter::CreateBar(const IRankMeterSprites& sprites) {
    Image3Patch::Create({.Control = {.Parent = this, .Layout = BottomLeft().Offset(22, 13), .Name = "base"},
                         .Material = commonMat,
                         .Sprites = sprites.RankMeter_Base(),
                         .Width = 94});
    progressFill = Image3Patch::Create({.Control = {.Parent = this, .Layout = BottomLeft().Offset(22, 13), .Name = "fill"},
                                        .Material = commonMat,
                                        .Sprites = sprites.RankMeter_Fill(),
                                        .Width = FillWidth(shown)});
    // Centred at 74.5 with a width of 60, this label spans 44.5 to 104.5, the room that the
    // trophy, the count and the reward icon otherwise take up. That is why it is enabled only when
    // they are not created.
    maxLabel = CreateBarLabel("maxRank", 74.5f, 60, Texts().Get("meta.max"));
    maxLabel->SetEnabled(shown.IsHighest);
    if (shown.IsHighest) {
        return;
    }

    iconTrophy = Image::Create({.Control = {.Parent = this, .Layout = BottomLeft().Offset(45, 21), .Name = "iconTrophy"},
                                .Material = commonMat,
                                .Sprite = sprites.RankMeter_IconTrophy()});
    progressLabel = CreateBarLabel("progress", 70, 27, ProgressText(shown.Progress, shown.Max));
    rewardIcon = Image::Create({.Control = {.Parent = this, .Layout = BottomLeft().Offset(85, 11), .Name = "rewardIcon"},
                                .Material = commonMat,
                                .Sprite = sprites.RankMeter_RewardIcon()});
}

// The pivot is at the top centre, so x is the middle of the label: the count at 70 with a width of
// 27 runs from 56.5 to 83.5, between the trophy and the reward icon.
Ref<Label> RankMeter::CreateBarLabel(const char* name, float x, float width, const Text& text) {
    return Label::Create({.Control = {.Parent = this, .Layout = TopLeft().Pivot_TopCenter().Offset(x, -24.5f), .Name = name},
                          .Text = text,
                          .QdStyle = VtxLabelStyles::HeadingLItalic(),
                          .Color = VtxColors::TextWhite,
                          .HorizontalAlignment = HorizontalTextAlignment::Center,
                          .VerticalAlignment = VerticalTextAlignment::Geometry,
                          .Width = width});
}

void RankMeter::CreateShield(const IRankMeterSprites& sprites) {
    // The glow is a child of the meter and not of the shield, and starts out disabled.
    glow = Image::Create({.Control = {.Parent = this,
                                      .Enabled = false,
                                      .Layout = BottomLeft().Pivot_MiddleCenter().Offset(22, 25),
                                      .Name = "glow",
                                      .ScaleF = GlowScale},
                          .Material = commonMat,
                          .Sprite = sprites.RankMeter_Glow()});
    const auto shield = Image::Create({.Control = {.Parent = this, .Layout = BottomLeft(), .Name = "shield"},
                                       .Material = commonMat,
                                       .Sprite = sprites.RankMeter_Shield()});
    // Both labels are children of the shield, so their offsets are measured from its top centre
    // and they follow it when it moves.
    rankLabel = Label::Create({.Control = {.Parent = shield, .Layout = TopCenter().Offset(0, -5), .Name = "rank"},
                               .Text = Texts().Get("meta.rank"),
                               .QdStyle = VtxLabelStyles::HeadingMItalic(),
                               .Face = {1},
                               .HorizontalAlignment = HorizontalTextAlignment::Center,
                               .Outline = {VtxColors::StrokeBlack, 3},
                               .Width = 42});
    numberLabel = Label::Create({.Control = {.Parent = shield, .Layout = TopCenter().Offset(0, -10), .Name = "number"},
                                 .Text = Text(shown.Number),
                                 .QdStyle = VtxLabelStyles::DisplayXSItalic(),
                                 .HorizontalAlignment = HorizontalTextAlignment::Center,
                                 .Outline = {VtxColors::StrokeBlack, 2},
                                 .VerticalAlignment = VerticalTextAlignment::Geometry,
                                 .Width = 30});
}

// The labels are set separately because the material's alpha does not reach them. Both are made by
// CreateShield, so this works with or without the bar. The material belongs to the caller, and a
// meter that is to fade alone needs one that nothing else uses.
void RankMeter::SetAlpha(float value) {
    alpha = value;
    commonMat->SetFloat(ShaderProps::Alpha, value);
    rankLabel->SetAlpha(value);
    numberLabel->SetAlpha(value);
}

} // namespace Quandrel::Games::Vtx
