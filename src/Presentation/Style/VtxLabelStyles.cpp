/*
 * Builds the label styles as plain values and keeps no state between calls. The Display, Heading,
 * Text and Umpire styles each fill in a Row and pass it to Principal, which adds what they share:
 * white text, the principal font role and the rule that ties the size to auto sizing. The Umpire
 * styles then put a black outline on the result. The last three styles use other font roles and
 * wrap their text, so they fill in a LabelStyle directly. A font here is only the address of a
 * role, which VtxFontSelector turns into an engine font.
 */
#include "Presentation/Style/VtxLabelStyles.h"

#include "Presentation/Style/FontType.h"
#include "Presentation/Style/VtxColors.h"

#include <optional>

namespace Quandrel::Games::Vtx::VtxLabelStyles {

namespace {

using VtxColors::StrokeBlack;

constexpr auto Normal = FontStyleFlags::Normal;
constexpr auto Italic = FontStyleFlags::Italic;
constexpr auto Caps = FontStyleFlags::UpperCase;
constexpr auto CapsItalic = Caps | Italic;

/// What sets one style of the principal font apart from the others.
struct Row {
    // Also the upper limit when MinSize is given. The styles below name their fields in the order
    // of this struct, as C++ demands of designated initializers, so moving a field means
    // reordering the rows that name it.
    float Size;
    std::optional<float> MinSize; ///< Without one the size is fixed.
    FontStyleFlags Face;
    // Left out, it reaches LabelStyle as an empty optional, which is not the same as 0: DisplayXL
    // asks for a spacing of 0, DisplayXXS asks for none.
    std::optional<float> Spacing;
    std::optional<float> Dilation;
    std::optional<float> OutlineThickness; ///< For a caller who turns the outline on.
};

// A minimum size switches auto sizing on and makes Size the maximum: 22 with a minimum of 12 gives
// a range of 12 to 22. A row without one, such as HeadingXXS, gives AutoSizing false, a FontSize
// of 7 and no limits at either end.
LabelStyle Principal(const Row& row) {
    return {.AutoSizing = row.MinSize.has_value(),
            .CharacterSpacing = row.Spacing,
            .Color = VtxColors::TextWhite,
            .FaceDilation = row.Dilation,
            .Font = &FontType::Principal,
            .FontSize = row.Size,
            .FontSizeMax = row.MinSize ? std::optional(row.Size) : std::nullopt,
            .FontSizeMin = row.MinSize,
            .Style = row.Face,
            .OutlineThickness = row.OutlineThickness};
}

} // namespace

// clang-format off
LabelStyle DisplayXXS()        { return Principal({.Size = 22, .MinSize = 12, .Face = Caps}); }
LabelStyle DisplayXXSItalic()  { return Principal({.Size = 22, .MinSize = 12, .Face = CapsItalic}); }
// Upright and italic twins are tuned apart: this one sets spacing and dilation, while
// DisplayXSItalic leaves both empty. A change to one does not carry over to the other.
LabelStyle DisplayXS()         { return Principal({.Size = 24, .MinSize = 14, .Face = Caps, .Spacing = -5, .Dilation = 0.67f}); }
LabelStyle DisplayXSItalic()   { return Principal({.Size = 24, .MinSize = 14, .Face = CapsItalic}); }
LabelStyle DisplaySItalic()    { return Principal({.Size = 28, .MinSize = 18, .Face = CapsItalic}); }
LabelStyle DisplayM()          { return Principal({.Size = 30, .MinSize = 20, .Face = Caps, .Spacing = 2, .Dilation = 1}); }
LabelStyle DisplayMItalic()    { return Principal({.Size = 30, .MinSize = 20, .Face = CapsItalic, .Spacing = -4, .Dilation = 1}); }
LabelStyle DisplayLItalic()    { return Principal({.Size = 32, .MinSize = 22, .Face = CapsItalic, .Spacing = -4, .Dilation = 1}); }
LabelStyle DisplayXL()         { return Principal({.Size = 34, .MinSize = 24, .Face = Caps, .Spacing = 0, .Dilation = 0}); }
LabelStyle DisplayXLItalic()   { return Principal({.Size = 34, .MinSize = 24, .Face = CapsItalic, .Spacing = -6.6f, .Dilation = 0}); }
// The smaller Display styles may shrink by 10. From here the range is wider: 14 for this one (42
// to 28), 16 for its italic twin and 26 for DisplayMega.
LabelStyle DisplayXXL()        { return Principal({.Size = 42, .MinSize = 28, .Face = Caps, .Spacing = -4, .Dilation = 1, .OutlineThickness = 3}); }
LabelStyle DisplayXXLItalic()  { return Principal({.Size = 48, .MinSize = 32, .Face = CapsItalic, .Spacing = -3, .Dilation = 1, .OutlineThickness = 2.5f}); }
LabelStyle DisplayMega()       { return Principal({.Size = 66, .MinSize = 40, .Face = Caps, .Spacing = -4, .Dilation = 1, .OutlineThickness = 3}); }

LabelStyle HeadingXXS()        { return Principal({.Size = 7, .Face = Caps}); }
LabelStyle HeadingXXSItalic()  { return Principal({.Size = 7, .Face = CapsItalic}); }
// The minimum of 7 equals the fixed size of HeadingXXS, so no style made by Principal goes below
// 7.
LabelStyle HeadingXS()         { return Principal({.Size = 9, .MinSize = 7, .Face = Caps, .Spacing = -6}); }
LabelStyle HeadingXSItalic()   { return Principal({.Size = 9, .MinSize = 7, .Face = CapsItalic}); }
LabelStyle HeadingSItalic()    { return Principal({.Size = 10, .MinSize = 7, .Face = CapsItalic, .Spacing = -2.4f}); }
LabelStyle HeadingMItalic()    { return Principal({.Size = 11, .MinSize = 7, .Face = CapsItalic, .Spacing = -2.4f}); }
LabelStyle HeadingL()          { return Principal({.Size = 12, .MinSize = 8, .Face = Caps}); }
LabelStyle HeadingLItalic()    { return Principal({.Size = 12, .MinSize = 8, .Face = CapsItalic}); }
LabelStyle HeadingXL()         { return Principal({.Size = 16, .MinSize = 10, .Face = Caps, .Spacing = -3.5f}); }
// Smaller than its upright twin, 14 against 16, as HeadingXXLItalic is with 16 against 18.
// Swapping a heading for its italic form can therefore change its size as well as its slant.
LabelStyle HeadingXLItalic()   { return Principal({.Size = 14, .MinSize = 8, .Face = CapsItalic}); }
LabelStyle HeadingXXL()        { return Principal({.Size = 18, .MinSize = 12, .Face = Caps, .Spacing = -1.5f}); }
LabelStyle HeadingXXLItalic()  { return Principal({.Size = 16, .MinSize = 10, .Face = CapsItalic, .Spacing = -1.5f}); }
LabelStyle HeadingXXXL()       { return Principal({.Size = 20, .MinSize = 14, .Face = Caps}); }
LabelStyle HeadingXXXLItalic() { return Principal({.Size = 20, .MinSize = 14, .Face = CapsItalic}); }
LabelStyle HeadingMegaItalic() { return Principal({.Size = 36, .MinSize = 26, .Face = CapsItalic, .Spacing = -1, .Dilation = 1}); }

// The Text styles leave Caps out, so words keep the case in which they were written.
LabelStyle TextXSItalic()      { return Principal({.Size = 10, .MinSize = 7, .Face = Italic}); }
LabelStyle TextS()             { return Principal({.Size = 12, .MinSize = 7, .Face = Normal}); }
LabelStyle TextSItalic()       { return Principal({.Size = 14, .MinSize = 8, .Face = Italic, .Spacing = -5}); }
LabelStyle TextMItalic()       { return Principal({.Size = 16, .MinSize = 10, .Face = Normal}); }

// Outline is called on the finished style, so the thickness is passed there and not in the Row. It
// falls as the size grows: 3.3 at size 24, 2.8 at 28, 2.2 at 42 and 1.5 at 76.
LabelStyle UmpireXS()          { return Principal({.Size = 24, .MinSize = 18, .Face = Caps, .Spacing = -3.5f, .Dilation = 1.3f}).Outline(StrokeBlack, 3.3f); }
LabelStyle UmpireS()           { return Principal({.Size = 28, .MinSize = 18, .Face = Caps, .Spacing = -3, .Dilation = 0.5f}).Outline(StrokeBlack, 2.8f); }
LabelStyle UmpireSItalic()     { return Principal({.Size = 28, .MinSize = 18, .Face = CapsItalic, .Spacing = -3, .Dilation = 0.5f}).Outline(StrokeBlack, 2.8f); }
LabelStyle UmpireM()           { return Principal({.Size = 42, .MinSize = 30, .Face = Caps, .Spacing = -3.5f, .Dilation = 0.4f}).Outline(StrokeBlack, 2.2f); }
LabelStyle UmpireMItalic()     { return Principal({.Size = 42, .MinSize = 30, .Face = CapsItalic, .Spacing = -3.5f, .Dilation = 0.4f}).Outline(StrokeBlack, 2.2f); }
LabelStyle UmpireL()           { return Principal({.Size = 76, .MinSize = 50, .Face = Caps, .Spacing = -5.2f}).Outline(StrokeBlack, 1.5f); }
// May shrink as far as 40, where UmpireL stops at 50.
LabelStyle UmpireLItalic()     { return Principal({.Size = 76, .MinSize = 40, .Face = CapsItalic, .Spacing = -5.2f}).Outline(StrokeBlack, 1.5f); }
// clang-format on

LabelStyle DialogueButtonTextM() {
    // Principal does not pair the size with its maximum here, so 16 is written twice. Change both
    // together, or the starting size and the upper limit drift apart.
    return {.AutoSizing = true,
            .Color = VtxColors::TextTutorialBlue,
            .FaceDilation = -0.5f,
            .Font = &FontType::Conversational,
            .FontSize = 16,
            .FontSizeMax = 16,
            .FontSizeMin = 8,
            .HorizontalAlignment = HorizontalTextAlignment::Justified,
            .LineSpacing = 7,
            .VerticalAlignment = VerticalTextAlignment::Middle,
            .WordWrapping = true};
}

LabelStyle InfoPanelText() {
    // Shares its colour, dilation and minimum size with DialogueButtonTextM, but starts at 12 and
    // so has only 4 to shrink by.
    return {.AutoSizing = true,
            .Color = VtxColors::TextTutorialBlue,
            .FaceDilation = -0.5f,
            .Font = &FontType::Informative,
            .FontSize = 12,
            .FontSizeMax = 12,
            .FontSizeMin = 8,
            .HorizontalAlignment = HorizontalTextAlignment::Left,
            .LineSpacing = 10,
            .VerticalAlignment = VerticalTextAlignment::Middle,
            .WordWrapping = true};
}

LabelStyle ParagraphM() {
    // No horizontal alignment is given, unlike in the two styles above, so the default of
    // LabelStyle holds.
    return {.AutoSizing = true,
            .CharacterSpacing = 2.5f,
            .Color = VtxColors::TextWhite,
            .FaceDilation = 2,
            .Font = &FontType::Informative,
            .FontSize = 12,
            .FontSizeMax = 12,
            .FontSizeMin = 8,
            .LineSpacing = 30,
            .VerticalAlignment = VerticalTextAlignment::Top,
            .WordWrapping = true};
}

} // namespace Quandrel::Games::Vtx::VtxLabelStyles
