/*
 * Holds the drawing pieces that the league cards and the final reward share: a gradient material
 * and two kinds of text block. The functions work from their arguments and keep no state between
 * calls. The text functions return nothing, because the labels are attached to the parent that
 * they are given.
 */
#include "Presentation/Screens/RoadToGlory/RoadDecor.h"

#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::RoadToGlory {

// Makes a new material at each call, so that backgrounds with different colours can share the
// shader.
Ref<QdMaterial> CreateBackgroundMaterial(const Ref<IScope>& scope, Engine::Color bottom, Engine::Color top, float focusY) {
    const auto material = QdMaterial::Create(scope, ShaderStore::Item("Custom/RoadToGloryBackground"));
    material->SetColor(ShaderProps::Color1, bottom)->SetColor(ShaderProps::Color2, top)->SetFloat("_Y", focusY);
    return material;
}

// Both offsets count from the parent's top left corner; the second is not relative to the first.
// The labels align on their baselines, so y places the line that the letters stand on, whatever
// the font size.
void CreateTwoLineTitle(const Ref<Control>& parent, const Text& text, TitleLine first, TitleLine second) {
    const auto [line1, line2] = text.SplitToTwoLines();
    Label::Create({.Control = {.Parent = parent, .Layout = TopLeft().Offset(first.Offset.x, first.Offset.y), .Name = "title1"},
                   .Text = line1,
                   .QdStyle = VtxLabelStyles::DisplayMItalic(),
                   .HorizontalAlignment = HorizontalTextAlignment::Left,
                   .MaxWidth = first.MaxWidth,
                   .Outline = {VtxColors::StrokeBlack, 2.6f},
                   .VerticalAlignment = VerticalTextAlignment::Baseline});
    Label::Create({.Control = {.Parent = parent, .Layout = TopLeft().Offset(second.Offset.x, second.Offset.y), .Name = "title2"},
                   .Text = line2,
                   .QdStyle = VtxLabelStyles::HeadingMegaItalic(),
                   .Color = VtxColors::TextYellow,
                   .HorizontalAlignment = HorizontalTextAlignment::Left,
                   .MaxWidth = second.MaxWidth,
                   .Outline = {VtxColors::StrokeBlack, 2.3f},
                   .VerticalAlignment = VerticalTextAlignment::Baseline});
}

// The maximum width follows the screen, not the parent: a scaled width of 750 leaves 680 for the
// text.
void CreateBodyText(const Ref<Control>& parent, const Layout& layout, const Text& text, const LabelStyle& style) {
    Label::Create({.Control = {.Parent = parent, .Layout = layout, .Name = "body"},
                   .Text = text,
                   .QdStyle = style,
                   .HorizontalAlignment = HorizontalTextAlignment::Left,
                   .LineSpacing = 37,
                   .MaxWidth = DeviceScreen::Instance()->ScreenSizeScaled.x - 70,
                   .VerticalAlignment = VerticalTextAlignment::Top});
}

} // namespace Quandrel::Games::Vtx::Screens::RoadToGlory
