/*
 * Builds a popup heading as two centred labels under one parent, both 296 wide and with the same
 * highlight colour. Each is placed by its own offset from the parent's top, so the caller alone
 * decides the gap between them.
 */
#include "Presentation/Controls/Titles/EventTitle.h"

#include "Presentation/Gui.h"
#include "Presentation/Texts/VtxTextFormatter.h"

namespace Quandrel::Games::Vtx {

void CreateEventTitle(const Ref<Control>& parent, const Text& title, Engine::Color highlight, float y1, float y2) {
    // The highlight is applied to each half on its own, after the split, as the halves go to
    // separate labels with separate styles.
    const auto [line1, line2] = title.SplitToTwoLines();

    Label::Create({.Control = {.Parent = parent, .Layout = TopCenter().Offset(0, y1).Width(296), .Name = "title1"},
                   .Text = VtxTextFormatter::CustomHighlight(line1, {.Color = highlight}),
                   .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                   .Alignment = TextAlignment::BaselineCenter,
                   .CharacterSpacing = -2,
                   .Face = {1.5f},
                   .FontSizeMax = 18,
                   .Outline = {VtxColors::StrokeBlack, 3.8f}});

    Label::Create({.Control = {.Parent = parent, .Layout = TopCenter().Offset(0, y2).Width(296), .Name = "title2"},
                   .Text = VtxTextFormatter::CustomHighlight(line2, {.Color = highlight}),
                   .QdStyle = VtxLabelStyles::DisplayXSItalic(),
                   .Alignment = TextAlignment::BaselineCenter,
                   .CharacterSpacing = -1,
                   .Face = {1.2f},
                   .Outline = {VtxColors::StrokeBlack, 3.3f}});
}

} // namespace Quandrel::Games::Vtx
