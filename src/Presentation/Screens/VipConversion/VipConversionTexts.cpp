/*
 * Builds the arguments of the VIP offer's longer labels from the model: text, style and box, but
 * no parent or position. The views fill in `Control` on the result and then create the label. A
 * text shaped ahead from these arguments matches the one shown later, so a change to a width,
 * spacing or style belongs here and not in a view.
 */
#include "Presentation/Screens/VipConversion/VipConversionTexts.h"

#include "Presentation/Gui.h"

#include <array>

namespace Quandrel::Games::Vtx::Screens::VipConversion {

Label::CreateArgs VipConversionTexts::Title(const VipConversionModel& model) {
    return {.Text = model.Text1(Control::Texts()),
            .QdStyle = VtxLabelStyles::DisplaySItalic(),
            .Face = {2},
            .HorizontalAlignment = HorizontalTextAlignment::Center,
            .LineSpacing = Control::Select(-8.0f, {.jp = -32, .ko = -30}),
            .Outline = {VtxColors::StrokeBlack, 3.3f},
            .VerticalAlignment = VerticalTextAlignment::Top,
            .Width = 320};
}

Label::CreateArgs VipConversionTexts::Pitch(const VipConversionModel& model) {
    return {.Text = model.Text2(Control::Texts()),
            .QdStyle = VtxLabelStyles::HeadingXL(),
            .Face = {1.5f},
            .HorizontalAlignment = HorizontalTextAlignment::Center,
            .LineSpacing = 8,
            .Outline = {VtxColors::StrokeBlack, 3.8f},
            .VerticalAlignment = VerticalTextAlignment::Middle,
            .Width = 336};
}

// Counts all the avatars in the model, not the stickers drawn: with nine avatars the text says 9
// while its layout shows six.
Label::CreateArgs VipConversionTexts::AvatarCount(const VipConversionModel& model) {
    return {.Text =
                Control::Texts().Format("screens.vipConversion.rewards.avatars", static_cast<int>(model.Rewards.Avatars.size())),
            .QdStyle = VtxLabelStyles::HeadingXXXLItalic(),
            .CharacterSpacing = -0.7f,
            .Face = {1.7f},
            .HorizontalAlignment = HorizontalTextAlignment::Center,
            .Outline = {VtxColors::StrokeBlack, 3.8f},
            .VerticalAlignment = VerticalTextAlignment::Top,
            .Width = 320};
}

// `row` runs from 0 to 4; `at` throws on anything else, even -1, which turns into a huge index.
// Raising `Perks` without adding an id would leave a null pointer in the last place.
Label::CreateArgs VipConversionTexts::Perk(const VipConversionModel& model, int row) {
    static constexpr std::array<const char*, Perks> Ids{
        "screens.vipConversion.standard.perks.perk01", "screens.vipConversion.standard.perks.perk02",
        "screens.vipConversion.standard.perks.perk03", "screens.vipConversion.standard.perks.perk04",
        "screens.vipConversion.standard.perks.perk05"};
    const auto& texts = Control::Texts();
    // The first names the season.
    return {.Text = row == 0 ? texts.Format(Ids.at(row), model.SeasonNum) : texts.Get(Ids.at(row)),
            .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
            .CharacterSpacing = Control::Select(-1.5f, {.nonLatin = 0}),
            .Face = {2},
            .HorizontalAlignment = HorizontalTextAlignment::Left,
            .LineSpacing = Control::Select(0.0f, {.nonLatin = -18}),
            .MaxHeight = 46,
            .Outline = {VtxColors::StrokeBlack, 4},
            .VerticalAlignment = VerticalTextAlignment::Middle,
            .Width = 234,
            .WordWrapping = true};
}

// Gives three labels for the layout that counts up rewards, and six, the title and five perks, for
// the other two. The screen picks its view by the same test, so the two have to change together.
std::vector<Label::CreateArgs> VipConversionTexts::Of(const VipConversionModel& model) {
    std::vector<Label::CreateArgs> labels{Title(model)};
    if (model.CountsUpRewards()) {
        labels.push_back(Pitch(model));
        labels.push_back(AvatarCount(model));
        return labels;
    }
    for (int row = 0; row < Perks; ++row) {
        labels.push_back(Perk(model, row));
    }
    return labels;
}

} // namespace Quandrel::Games::Vtx::Screens::VipConversion
