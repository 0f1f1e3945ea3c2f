/*
 * Describes the popup's labels by text and style but without parent or layout, which the view adds
 * when it makes them. The single builders serve the view directly, while `Shared` and `OfPack`
 * collect the same builders into lists. Text and style therefore have one source, and a change to
 * a builder reaches both uses.
 */
#include "Presentation/Screens/PowerPackPurchaseInfo/PowerPackPurchaseInfoTexts.h"

#include "Presentation/Gui.h"
#include "Presentation/Texts/T.h"
#include "Presentation/Texts/VtxTextFormatter.h"

namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo {

Label::CreateArgs PowerPackPurchaseInfoTexts::Title() {
    return {.Text = VtxTextFormatter::CustomHighlight(Control::Texts().Get("screens.powerPackPurchaseInfo.title.powerPack"),
                                                      {.Color = VtxColors::TextPowerBlue}),
            .QdStyle = VtxLabelStyles::DisplayXSItalic(),
            .Color = VtxColors::TextWhite,
            .Face = {2},
            .HorizontalAlignment = HorizontalTextAlignment::Left,
            .Outline = {VtxColors::StrokeBlack, 4},
            .VerticalAlignment = VerticalTextAlignment::Baseline,
            .WordSpacing = -6};
}

// No `Color` is set here: the view fills it in from the look of the pack type before making the
// label.
Label::CreateArgs PowerPackPurchaseInfoTexts::PackName(PowerPackType type) {
    return {.Text = Control::Texts().Get(T::meta_powerPacks(type)),
            .QdStyle = VtxLabelStyles::DisplayMItalic(),
            .AutoSizing = false,
            .CharacterSpacing = 0,
            .Face = {2},
            .HorizontalAlignment = HorizontalTextAlignment::Left,
            .Outline = {VtxColors::StrokeBlack, 3.5f},
            .VerticalAlignment = VerticalTextAlignment::Baseline};
}

// The name is the last part of the text key, so "yourOdds" reads
// "screens.powerPackPurchaseInfo.yourOdds". The view uses it as the control's name too.
Label::CreateArgs PowerPackPurchaseInfoTexts::Caption(const std::string& name, const LabelStyle& style) {
    return {.Text = Control::Texts().Get("screens.powerPackPurchaseInfo." + name),
            .QdStyle = style,
            .Color = VtxColors::TextWhite,
            .Face = {0},
            .HorizontalAlignment = HorizontalTextAlignment::Center,
            .VerticalAlignment = VerticalTextAlignment::Baseline};
}

Label::CreateArgs PowerPackPurchaseInfoTexts::CharacterCount(const Text& count) {
    return {.Text = VtxTextFormatter::CustomHighlight(count, {.Color = VtxColors::TextYellow, .SizeRel = -10}),
            .QdStyle = VtxLabelStyles::DisplayLItalic(),
            .Face = {1},
            .HorizontalAlignment = HorizontalTextAlignment::Left,
            .Outline = {VtxColors::StrokeBlack, 2},
            .VerticalAlignment = VerticalTextAlignment::Baseline};
}

Label::CreateArgs PowerPackPurchaseInfoTexts::CharacterNoun(const Text& noun) {
    return {.Text = noun,
            .QdStyle = VtxLabelStyles::DisplayXSItalic(),
            .CharacterSpacing = -2.6f,
            .Face = {1.5f},
            .HorizontalAlignment = HorizontalTextAlignment::Left,
            .Outline = {VtxColors::StrokeBlack, 3},
            .VerticalAlignment = VerticalTextAlignment::Baseline};
}

// Expects the lower-case key part, such as "epic" for "meta.rarity.epic".
Label::CreateArgs PowerPackPurchaseInfoTexts::Rarity(const std::string& rarity) {
    return {.Text = Control::Texts().Get("meta.rarity." + rarity),
            .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
            .CharacterSpacing = 0.5f,
            .Face = {2},
            .HorizontalAlignment = HorizontalTextAlignment::Center,
            .Outline = {VtxColors::StrokeBlack_20, 4},
            .VerticalAlignment = VerticalTextAlignment::Baseline};
}

// For 70 the text is "<em>70</em> %". The space before the sign is narrowed by the negative word
// spacing, so the two read as one figure.
Label::CreateArgs PowerPackPurchaseInfoTexts::Percentage(int percent) {
    return {.Text = Format("<em>{0}</em> %", percent),
            .QdStyle = VtxLabelStyles::HeadingXXXLItalic(),
            .Face = {1.5f},
            .HorizontalAlignment = HorizontalTextAlignment::Center,
            .Outline = {VtxColors::StrokeBlack, 3},
            .VerticalAlignment = VerticalTextAlignment::Baseline,
            .WordSpacing = -14};
}

// Relies on the translated text holding a line break between number and noun, since the two get
// different styles. The first of the pair goes to `CharacterCount`, the second to `CharacterNoun`.
std::pair<Text, Text> PowerPackPurchaseInfoTexts::CharacterLines(const PowerPackPurchaseInfoModel& model) {
    return Control::Texts().Format("screens.powerPackPurchaseInfo.numPlayers", model.NumCharacters).SplitToTwoLines();
}

// The caption styles are repeated in the view's `CreateContent`. Change them in both places, or a
// text shaped from this list will differ from the one on screen.
std::vector<Label::CreateArgs> PowerPackPurchaseInfoTexts::Shared() {
    return {Title(),
            Caption("subTitle", VtxLabelStyles::HeadingXXL()),
            Caption("yourOdds", VtxLabelStyles::HeadingL()),
            Rarity("common"),
            Rarity("rare"),
            Rarity("epic")};
}

// Takes the finished model and not just the type, because the count depends on the player's
// collection and the percents on the player's odds.
std::vector<Label::CreateArgs> PowerPackPurchaseInfoTexts::OfPack(const PowerPackPurchaseInfoModel& model) {
    const auto [count, noun] = CharacterLines(model);
    return {PackName(model.PowerPackType), CharacterCount(count),       CharacterNoun(noun),
            Percentage(model.Odds.Common), Percentage(model.Odds.Rare), Percentage(model.Odds.Epic)};
}

} // namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo
