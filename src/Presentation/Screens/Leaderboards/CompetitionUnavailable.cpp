/*
 * Lays out a fixed notice for the leaderboards, in two groups: a splash with an icon and a
 * two-line title, and a coach with a speech bubble. Create makes the control and Build fills it
 * once; no child is kept in a member, so nothing here updates it later.
 */
#include "Presentation/Screens/Leaderboards/CompetitionUnavailable.h"

#include "Presentation/Atlases/Leaderboards.h"
#include "Presentation/Controls/Messages/SpeechBubble.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

Ref<CompetitionUnavailable> CompetitionUnavailable::Create(const CreateArgs& args) {
    auto notice = Control::Create<CompetitionUnavailable>(args.Control);
    notice->Build(args.Material);
    return notice;
}

void CompetitionUnavailable::Build(const Ref<QdMaterial>& material) {
    const auto& atlas = Atlases::Leaderboards::Instance;

    // The icon and both title lines are children of the splash and move with it. The coach and the
    // bubble hang from the notice itself.
    const auto splash = Image::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, -150), .Name = "splash"},
                                       .Material = material,
                                       .Sprite = atlas.Halftone_Top100()});
    Image::Create({.Control = {.Parent = splash, .Layout = TopCenter().Pivot_BottomCenter(), .Name = "bat"},
                   .Material = material,
                   .Sprite = atlas.Icon_StartingSoon()});

    // The title is one text, split so that each line can have its own style and colour.
    const auto [line1, line2] = Texts().Get("screens.leaderboards.competitionUnavailable.title").SplitToTwoLines();
    Label::Create({.Control = {.Parent = splash, .Layout = TopCenter().Offset(0, 6), .Name = "text1"},
                   .Text = line1,
                   .QdStyle = VtxLabelStyles::DisplaySItalic(),
                   .Color = VtxColors::TextYellow,
                   .Face = {1.5f},
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Outline = {VtxColors::StrokeBlack, 3.4f},
                   .VerticalAlignment = VerticalTextAlignment::Baseline});
    // The first line is placed by its baseline and this one by its top, so the gap between them
    // holds when either font size changes.
    Label::Create({.Control = {.Parent = splash, .Layout = TopCenter().Offset(0, -10.3f), .Name = "text2"},
                   .Text = line2,
                   .QdStyle = VtxLabelStyles::HeadingXXXLItalic(),
                   .Color = VtxColors::TextWhite,
                   .Face = {1.5f},
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Outline = {VtxColors::StrokeBlack, 3.4f},
                   .VerticalAlignment = VerticalTextAlignment::Top});

    Image::Create({.Control = {.Parent = this, .Layout = BottomLeft().Offset(0, 75), .Name = "coach"},
                   .Material = material,
                   .Sprite = atlas.Coach_Front_Combined()});
    // The pivot is the top left corner, so the top stays 243 above the notice's bottom edge and a
    // longer text makes the bubble grow downwards, from 76 to at most 120. The texture is read
    // from the material, so Create needs one.
    SpeechBubble::Create({.Control = {.Parent = this,
                                      .Layout = BottomLeft().Pivot_TopLeft().Offset(172, 243).Width(190),
                                      .Name = "coachSpeechBubble"},
                          .MaxHeight = 120,
                          .MinHeight = 76,
                          .Sprites = &atlas,
                          .Text = {Texts().Get("screens.leaderboards.competitionUnavailable.coach")},
                          .Texture = material->MainTexture(),
                          .Title = Texts().Get("general.coach.speech.title")});
}

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
