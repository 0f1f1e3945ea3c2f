/*
 * Draws a disc whose picture depends on the league group and writes a title and the level number
 * on it. The lettering is a separate static step that takes its parent and both positions from the
 * caller, so another disc can reuse it with its own layout.
 */
#include "Presentation/Controls/Badges/LevelCircle.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

Ref<LevelCircle> LevelCircle::Create(const CreateArgs& args, const LevelCircleModel& model) {
    auto circle = Image::Create<LevelCircle>({.Control = WithDefaultName(args.Control, "levelCircle"),
                                              .Interactable = args.Interactable,
                                              .Material = args.Material,
                                              .Sprite = args.Sprites->GetForLeagueGroup(model.LeagueGroup)});
    // The returned number label is dropped, since the circle does not change its level after it is
    // built.
    CreateLabels(circle, model, TopCenter().Offset(0, -1), TopCenter().Offset(0, -7));
    return circle;
}

Ref<Label> LevelCircle::CreateLabels(const Ref<Control>& parent, const LevelCircleModel& model, const Layout& titleLayout,
                                     const Layout& numberLayout) {
    // The title's outline takes its colour from the same league group that chose the disc, so a
    // caller with its own disc should pass the model that the disc was picked by.
    Label::Create({.Control = {.Parent = parent, .Layout = titleLayout, .Name = "title"},
                   .Text = Texts().Get("screens.home.levelMeter.title"),
                   .QdStyle = VtxLabelStyles::HeadingXS(),
                   .Alignment = TextAlignment::MiddleCenter,
                   .AutoSizing = false,
                   .Outline = {VtxColors::GetStroke_League(model.LeagueGroup), 3},
                   .Style = FontStyleFlags::Bold});
    // The number is the one label handed back, for callers that rewrite it later; the title's text
    // does not depend on the level.
    return Label::Create({.Control = {.Parent = parent, .Layout = numberLayout, .Name = "level"},
                          .Text = Text(model.LevelNum),
                          .QdStyle = VtxLabelStyles::HeadingXXL(),
                          .Alignment = TextAlignment::MiddleCenter,
                          .Underlay = {.Color = VtxColors::TextBlack.WithAlpha(0.4f), .OffsetY = -0.75f, .Softness = 0.7f},
                          .Width = 35});
}

} // namespace Quandrel::Games::Vtx
