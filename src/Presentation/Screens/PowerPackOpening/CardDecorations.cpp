/*
 * Makes the glow behind a reward and the count on its card. The glow is built disabled, and a
 * second call shows it and sets it turning, so a stage can build it early and start it in step
 * with its own animation. The count's wording has a function of its own, so that a label's text
 * can be replaced later in the same form.
 */
#include "Presentation/Screens/PowerPackOpening/CardDecorations.h"

#include "Presentation/Atlases/PowerPackOpening.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

Ref<Image> CreateGlow(const Ref<Control>& parent, const Ref<QdMaterial>& material, const char* name, Engine::Vector2 offset,
                      float scale) {
    return Image::Create({.Control = {.Parent = parent,
                                      .Enabled = false,
                                      .Layout = TopCenter().Pivot_MiddleCenter().Offset(offset.x, offset.y),
                                      .Name = name,
                                      .ScaleF = scale},
                          .Material = material,
                          .Sprite = Atlases::PowerPackOpening::Instance.Glow()});
}

void StartGlowing(const Ref<Image>& glow) {
    glow->Enable();
    glow->RotateContinuously(-15);
}

// The colour tag opens after the x, so the x keeps the label's white and the number turns yellow.
Text GetFormattedOccurrencesText(int occurrences) {
    return Format("x<color={0}>{1}", ToHex(VtxColors::TextYellow, true), occurrences);
}

// A count of 1 still gives the label its text, but leaves it disabled. A caller that reuses the
// label for another reward must therefore set its enabled state as well as its text.
Ref<Label> CreateOccurrencesLabel(const Ref<Control>& card, const Layout& layout, HorizontalTextAlignment alignment,
                                  int occurrences) {
    return Label::Create({.Control = {.Parent = card, .Enabled = occurrences > 1, .Layout = layout, .Name = "rewardCount"},
                          .Text = GetFormattedOccurrencesText(occurrences),
                          .AutoSizing = false,
                          .CharacterSpacing = 3,
                          .Color = VtxColors::TextWhite,
                          .Face = {1},
                          .Font = VtxLabelStyles::HeadingMegaItalic().Font,
                          .FontSize = 42,
                          .HorizontalAlignment = alignment,
                          .Outline = {VtxColors::StrokeBlack, 2.4f},
                          .Style = FontStyleFlags::Italic,
                          .VerticalAlignment = VerticalTextAlignment::Top});
}

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
