/*
 * Lays out a fixed card of three texts and a star ornament on a white panel. Create makes the
 * control and Build fills it once; the children are not kept, so a changed text needs a new
 * control.
 */
#include "Presentation/Screens/Leaderboards/InfoArea_AllTime.h"

#include "Presentation/Atlases/Leaderboards.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

Ref<InfoArea_AllTime> InfoArea_AllTime::Create(const CreateArgs& args) {
    auto area = Control::Create<InfoArea_AllTime>(args.Control);
    area->Build(args.Material);
    return area;
}

void InfoArea_AllTime::Build(const Ref<QdMaterial>& material) {
    const auto& atlas = Atlases::Leaderboards::Instance;
    // InfoArea_Weekly gives itself this same size, so change both if they are to stay alike.
    SetSizeDelta({340, 115});

    // Everything below is a child of this panel and is placed from its edges, not from those of
    // the area.
    const auto panel =
        Image9Patch::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(0, -26).Size(280, 67), .Name = "panel"},
                             .Material = material,
                             .Sprites = atlas.Panel_White()});
    Image::Create({.Control = {.Parent = panel, .Layout = TopLeft().Offset(-11, 15.5f), .Name = "stars"},
                   .Material = material,
                   .Sprite = atlas.Corner_Stars()});

    // The baseline lies 9 above the panel's top edge, so the title stands over the edge rather
    // than inside the panel.
    Label::Create({.Control = {.Parent = panel, .Layout = TopLeft().Offset(11, 9), .Name = "title"},
                   .Text = Texts().Get("screens.leaderboards.info.allTime.title"),
                   .QdStyle = VtxLabelStyles::HeadingXLItalic(),
                   .Color = VtxColors::TextYellow,
                   .Face = {1.3f},
                   .Outline = {VtxColors::StrokeBlack, 2.6f},
                   .Underlay = {.Color = VtxColors::StrokeBlack_20, .OffsetY = -5},
                   .VerticalAlignment = VerticalTextAlignment::Baseline});
    // Wrapping needs the fixed width. Starting at 11, a width of 260 ends at 271 and leaves 9 of
    // the panel's 280 free on the right.
    Label::Create({.Control = {.Parent = panel, .Layout = TopLeft().Offset(11, 2).Width(260), .Name = "body"},
                   .Text = Texts().Get("screens.leaderboards.info.allTime.body"),
                   .QdStyle = VtxLabelStyles::HeadingMItalic(),
                   .CharacterSpacing = 0,
                   .Color = VtxColors::StrokeDkGrey,
                   .LineSpacing = 6,
                   .Underlay = {.Color = {0.78f, 0.78f, 0.78f}, .OffsetX = 0.5f, .OffsetY = -0.5f},
                   .VerticalAlignment = VerticalTextAlignment::Baseline,
                   .WordWrapping = true});
    // Hangs from the bottom edge, so it follows that edge if the panel's height changes.
    Label::Create({.Control = {.Parent = panel, .Layout = BottomLeft().Offset(11, 0).Width(260), .Name = "disclaimer"},
                   .Text = Texts().Get("screens.leaderboards.info.allTime.disclaimer"),
                   .QdStyle = VtxLabelStyles::HeadingXSItalic(),
                   .CharacterSpacing = 0,
                   .Color = VtxColors::TextBlack_50,
                   .VerticalAlignment = VerticalTextAlignment::Baseline});
}

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
