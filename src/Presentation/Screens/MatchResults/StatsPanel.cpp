/*
 * Lays out a still panel with one player's figures: a timing meter for the perfect shots, and an
 * icon with a title and a value each for health and errors. CreateStatsPanel settles the panel's
 * size and backing first, then hands the panel to the helpers, which hang their controls on it.
 * The images share the caller's material, and the panel is returned for the caller to place or
 * animate.
 */
#include "Presentation/Screens/MatchResults/StatsPanel.h"

#include "Presentation/Atlases/MatchResults.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Math/Numbers.h"

namespace Quandrel::Games::Vtx::Screens::MatchResults {

namespace {

constexpr float PanelWidth = 182;
constexpr float HeightWithAward = 240; // The backing is stretched to reach below the award's caption.

const auto& atlas = Atlases::MatchResults::Instance;

// The filled part of the timing meter: which sprites it is drawn with, and how wide.
struct Segment {
    Image3PatchSprites Sprites;
    float Width;
};

// One icon with its texts. Name serves both as the control's name and as the end of the title's
// text key, so it must match an existing text. Offset is measured from the panel's top left,
// TitleOffset from the icon's top centre and ValueOffset from its bottom centre.
struct Stat {
    const char* Name;
    Sprite Icon;
    Engine::Vector2 Offset;
    Engine::Vector2 TitleOffset;
    Text Value;
    Engine::Vector2 ValueOffset;
};

// Expects a share in which 1 stands for all shots. Half or less gets the fixed minimum width and 1
// or more the full width, so the segment neither vanishes nor outgrows the meter.
Segment SegmentFor(float perfects) {
    if (perfects <= 0.5f) {
        return {atlas.Stats_Timing_Poor(), 60};
    }
    if (perfects < 1) {
        // Stretches the upper half of the range over widths 60 to 120: a share of 0.75 gives 0.25
        // * 2 * 60 + 60 = 90. It meets the fixed widths at both ends, so there is no jump in size,
        // only a change of sprites.
        return {atlas.Stats_Timing_Regular(), static_cast<float>(RoundToInt((perfects - 0.5f) * 2 * 60 + 60))};
    }
    return {atlas.Stats_Timing_Max(), 120};
}

// Returns only the arguments, so that the three titles share one style while each caller decides
// on parent, place and size.
Label::CreateArgs Title(const ControlArgs& control, const std::string& statName) {
    return {.Control = control,
            .Text = Control::Texts().Get("screens.matchResults.stats." + statName),
            .QdStyle = VtxLabelStyles::HeadingMItalic(),
            .AutoSizing = true,
            .Face = {0.5f},
            .HorizontalAlignment = HorizontalTextAlignment::Center,
            .LineSpacing = -11,
            .Outline = {VtxColors::StrokeBlack_40, 2}};
}

void CreatePerfectsMeter(const Ref<Control>& panel, const Ref<QdMaterial>& material, const MatchResultsModel::Stats& stats) {
    Label::Create(
        Title({.Parent = panel, .Layout = TopCenter().Pivot_MiddleCenter().Offset(-6, -24).Width(146), .Name = "perfectsTitle"},
              "perfects"));
    const auto meter = Image::Create({.Control = {.Parent = panel, .Layout = TopLeft().Offset(27, -33), .Name = "perfectsMeter"},
                                      .Material = material,
                                      .Sprite = atlas.Stats_Timing_Base()});

    // The share picks the sprites and the width, while the label below prints the separate
    // Perfects figure as a percentage.
    const Segment look = SegmentFor(stats.PerfectsPct);
    const auto segment = Image3Patch::Create(
        {.Control = {.Parent = meter, .Layout = TopCenter().Offset(0, 12).Width(look.Width), .Name = "segment"},
         .Material = material,
         .Sprites = look.Sprites});
    // Hangs from the segment rather than the meter, so it stays centred over the filled part at
    // any width.
    Label::Create({.Control = {.Parent = segment, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -24.5f), .Name = "value"},
                   .Text = Format("{0}%", stats.Perfects),
                   .Color = VtxColors::TextWhite,
                   .Face = {1.5f},
                   .Font = &FontType::Principal,
                   .FontSize = 14,
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Outline = {Engine::Color{0, 0.6f, 0}, 3}});
}

// Title and value are children of the icon, so moving a stat means changing its Offset alone.
void CreateStat(const Ref<Control>& panel, const Ref<QdMaterial>& material, const Stat& stat) {
    const auto icon = Image::Create(
        {.Control = {.Parent = panel, .Layout = TopLeft().Pivot_MiddleCenter().Offset(stat.Offset), .Name = stat.Name},
         .Material = material,
         .Sprite = stat.Icon});

    Label::Create(
        Title({.Parent = icon, .Layout = TopCenter().Pivot_MiddleCenter().Offset(stat.TitleOffset).Size(65, 26), .Name = "title"},
              stat.Name));
    Label::Create({.Control = {.Parent = icon,
                               .Layout = BottomCenter().Pivot_TopCenter().Offset(stat.ValueOffset).Width(65),
                               .Name = "value"},
                   .Text = stat.Value,
                   .QdStyle = VtxLabelStyles::HeadingXXXL(),
                   .AutoSizing = true,
                   .Color = VtxColors::TextYellow,
                   .Face = {0.9f},
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Outline = {VtxColors::StrokeBlack_80, 2}});
}

} // namespace

Ref<Control> CreateStatsPanel(const ControlArgs& args, const Ref<QdMaterial>& material, const MatchResultsModel::Stats& stats,
                              bool hasAward) {
    const Image3PatchSprites sprites = hasAward ? atlas.Stats_Panel() : atlas.Stats_Panel_Short();
    const auto panel = ControlContainer::Create(args);
    panel->SetWidth(PanelWidth);

    // Made before the other children, so that it is drawn beneath them, and before the panel's
    // height is set, as that may depend on its own.
    const auto backing = Image3Patch::Create({.Control = {.Parent = panel, .Layout = TopLeft(), .Name = "backing"},
                                              .Material = material,
                                              .Sprites = sprites,
                                              .Width = PanelWidth});
    panel->SetHeight(hasAward ? HeightWithAward : backing->Height());
    // Stretches the backing vertically to fill the panel: a backing 200 high would be scaled by
    // 240 / 200 = 1.2 with an award. Without one the two heights are equal and the scale stays 1.
    backing->SetScale({1, panel->Height() / backing->Height()});

    CreatePerfectsMeter(panel, material, stats);
    // The label's own colour is yellow, so the markup turns only the percent sign white.
    CreateStat(panel, material,
               {.Name = "health",
                .Icon = atlas.Stats_Icon_Health(),
                .Offset = {40, -75},
                .TitleOffset = {0, -47},
                .Value = Format("{0}<color {1}>%</color>", stats.Health, ToHex(VtxColors::TextWhite, true)),
                .ValueOffset = {1, -12}});
    CreateStat(panel, material,
               {.Name = "errors",
                .Icon = atlas.Stats_Icon_Errors(),
                .Offset = {111, -76},
                .TitleOffset = {1, -46},
                .Value = Text(stats.Errors),
                .ValueOffset = {1, -11}});
    return panel;
}

} // namespace Quandrel::Games::Vtx::Screens::MatchResults
