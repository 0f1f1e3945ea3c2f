/*
 * Draws each specimen string at seven sizes onto one picture per scale, and saves each picture as
 * a PNG. The test's parameter is that scale; it also goes into the file name, so the runs at 1 and
 * 3 do not overwrite each other. Once the picture is taken, the test reads the content report and
 * fails if a glyph was missing or a text overflowed.
 */
#include "Engine/Platform/Resources.h"
#include "Quandrel.Games.Core.Engine/Support/GuiTest.h"

#include <fmt/format.h>

namespace Quandrel::Games {

namespace {

struct Specimen {
    const char* Font;
    const char* Language;
    const char* Text;
};

constexpr Specimen Specimens[] = {
    {"Saira-Black SDF", "tr-TR", "<i>R&Q#</i> <uppercase>işğ</uppercase>"},
    {"Jost-SemiBold SDF", "tr-TR", "Ace <color=#ffc800><b>ığş</b></color> 42"},
    {"Grandstander-ExtraBold SDF", "fr-FR", "Rally à <u>Çç</u>!"},
    {"Menlo SDF", "en-US", "60 fps ₺"},
    {"NotoSansJP-Black SDF", "ja-JP", "優勝おめ"},
    {"NotoSansKR-Black SDF", "ko-KR", "탁구 챔피언"},
};

/// Sets every font at sizes from 10 to 60, each line on a rule, and saves the picture beside the resources to be looked at.
class LabelSheet : public GuiTest, public testing::WithParamInterface<int> {
protected:
    LabelSheet() : GuiTest(static_cast<float>(GetParam())) {}

    Ref<Label> Set(const Specimen& specimen, float size, Vector2 baseline) const {
        // The baseline is counted downwards from the top, as the rules are, while the layout's
        // offset grows upwards, hence the changed sign.
        return Label::Create({.Control = {.Parent = view, .Layout = TopLeft().Pivot_MiddleLeft().Offset(baseline.x, -baseline.y)},
                              .Text = Text(specimen.Text, {}, specimen.Language),
                              .Alignment = TextAlignment::BaselineLeft,
                              .Face = {1},
                              .FontSize = size,
                              .ForceFont = Engine::Font::Load(fmt::format("Fonts/{}", specimen.Font)),
                              .Outline = {Color{0.14f, 0.1f, 0.2f}, 3.5f},
                              .Underlay = {.OffsetY = -0.75f, .Softness = 0.4f}});
    }
};

TEST_P(LabelSheet, ShowsEveryFontWithoutMissingGlyphs) {
    Panel::Create({.Control = {.Parent = view, .Layout = Fill()}, .Color = {0.2f, 0.5f, 0.85f}});
    const std::vector<float> rows[] = {{10, 12, 16, 22}, {28, 36}, {60}};

    float baseline = 0;
    for (const Specimen& specimen : Specimens) {
        for (const std::vector<float>& sizes : rows) {
            // The sizes in a row ascend, so the last is the largest and sets the line's height.
            // The first specimen's baselines fall at 25.74, 67.86 and 138.06.
            baseline += sizes.back() * 1.17f;
            Panel::Create({.Control = At(0, baseline, 390, 0.5f), .Color = {1, 0.4f, 0.4f}});

            float left = 10;
            for (const float size : sizes) {
                left += Set(specimen, size, {left, baseline})->Width() + 6;
            }
        }
    }
    Capture().SavePng(Engine::Resources::Root().parent_path() / fmt::format("label-sheet@{}x.png", GetParam()));

    // Taken after the capture, so that problems met while laying out and drawing are in it.
    const Engine::ContentReport report = Engine::ContentReport::Take();
    EXPECT_THAT(report.Missing, testing::IsEmpty());
    EXPECT_THAT(report.Overflows, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Scales, LabelSheet, testing::Values(1, 3));

} // namespace

} // namespace Quandrel::Games
