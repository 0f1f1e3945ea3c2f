#include "Engine/Text/Font.h"
#include "Engine/Text/ShapedText.h"
#include "Engine/Text/Unicode.h"
#include "Quandrel.Core/Support/Reruns.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

namespace {

// The runs are of three fonts and two sizes (a blank is the main font's), and written for this test alone, so that no test before
// it shaped them.
constexpr std::string_view Text = "Quirky <size=150%>smash</size> \xE3\x83\x94\xE3\x83\xB3\xE3\x83\x9D\xE3\x83\xB3 "
                                  "\xED\x83\x81\xEA\xB5\xAC wizard";
const std::vector<std::u32string_view> Runs{U"Quirky ", U"smash",        U" ",      U"\u30D4\u30F3\u30DD\u30F3",
                                            U" ",       U"\uD0C1\uAD6C", U" wizard"};

TEST(ShapedTextTest, ShapingAheadShapesTheRunsInTurnThatShapingTheWholeTextThenFindsShaped) {
    const TextSettings settings{.Font = Font::Load("Fonts/Saira-Black SDF"), .FontSize = 20, .WordWrapping = true};
    ASSERT_NE(settings.Font, nullptr);
    const auto faceOf = [&settings](std::u32string_view run) -> const Typeface& {
        return settings.Font->FontFor(run.front()).Face();
    };

    // Each step comes to the end of a run at least; the first goes over one run, the last stops at the end of the text.
    std::vector<std::size_t> stops;
    for (ShapingAhead at; !at.IsDone;) {
        at = ShapeRunsAhead(Text, settings, at, 1);
        stops.push_back(at.Next);
        ASSERT_LE(stops.size(), Runs.size());
    }
    std::vector<std::size_t> ends;
    for (std::size_t end = 0; const std::u32string_view run : Runs) {
        ends.push_back(end += run.size());
    }
    EXPECT_EQ(stops, ends);
    for (const std::u32string_view run : Runs) {
        EXPECT_TRUE(faceOf(run).HasShaped(run)) << std::string(run.begin(), run.end());
    }

    // Once done, it shapes nothing more; and a budget of the whole text goes over it in one step.
    EXPECT_EQ(ShapeRunsAhead(Text, settings, {.Next = ends.back(), .IsDone = true}, 1).Next, ends.back());
    const ShapingAhead whole = ShapeRunsAhead(Text, settings, {}, ends.back());
    EXPECT_TRUE(whole.IsDone);
    EXPECT_EQ(whole.Next, ends.back());
    EXPECT_EQ(ShapeText(Text, settings).Glyphs.size(), ends.back());
}

TEST(ShapedTextTest, GlyphsTellWhatTheyWereShapedFromAndNotWhereTheyLie) {
    const TextSettings settings{.Font = Font::Load("Fonts/Saira-Black SDF"), .FontSize = 20};
    const Font* const other = Font::Load("Fonts/Jost-SemiBold SDF");
    ASSERT_NE(settings.Font, nullptr);
    ASSERT_NE(other, nullptr);
    const std::size_t source = ShapeText("Rally", settings).Source;
    EXPECT_EQ(source, ShapingHash("Rally", settings));

    struct Case {
        std::string_view Name;
        std::string_view Text;
        TextSettings Settings;
        bool IsSame;
    };
    const auto with = [&settings](auto change) {
        TextSettings changed = settings;
        change(changed);
        return changed;
    };
    const std::vector<Case> cases{
        {"shaped again", "Rally", settings, true},
        {"at another size", "Rally", with([](TextSettings& s) { s.FontSize = 31; }), true},
        {"another text", "Rallies", settings, false},
        {"another font", "Rally", with([other](TextSettings& s) { s.Font = other; }), false},
        {"another style", "Rally", with([](TextSettings& s) { s.Style = FontStyleFlags::UpperCase; }), false},
    };
    for (const Case& shown : cases) {
        EXPECT_EQ(ShapeText(shown.Text, shown.Settings).Source == source, shown.IsSame) << shown.Name;
    }
}

TEST(ShapedTextTest, ALongRunIsShapedAheadAPieceAStepAndGivesTheGlyphsOfTheRunShapedWhole) {
    const TextSettings settings{.Font = Font::Load("Fonts/Saira-Black SDF"), .FontSize = 20, .WordWrapping = true};
    ASSERT_NE(settings.Font, nullptr);
    // Each is one run, of one font, written for this test alone and longer in each run of it, so that nothing before it shaped
    // them whole; the first has pairs that kern at the blanks between them, the second none but its commas and full stops.
    const int reruns = Testing::Reruns();
    std::u32string english =
        U"Yawning Tyra AVAILs Lt. Wolfe To play 1999 Volleys, Tyro V. Yves, Ay Ty AW! Lo Ta Ye Vo Wa Ky PA To";
    std::u32string japanese;
    for (int sentence = 0; sentence < 8 + reruns; ++sentence) {
        japanese += U"\u30D4\u30F3\u30DD\u30F3\u306E\u738B\u69D8\u3001\u30DC\u30FC\u30EB\u3092\u6253\u3064\u3002";
    }
    for (int more = 0; more < reruns; ++more) {
        english += U" Ty";
    }
    const std::vector<std::u32string_view> paragraphs{english, japanese};

    for (const std::u32string_view paragraph : paragraphs) {
        const std::string text = Unicode::Encode(paragraph);
        const Typeface& face = settings.Font->FontFor(paragraph.front()).Face();

        // A frame's share of characters comes to a piece at a time, and no step goes over the whole paragraph.
        std::size_t steps = 0;
        for (ShapingAhead at; !at.IsDone; ++steps) {
            const std::size_t from = at.Next;
            at = ShapeRunsAhead(text, settings, at, 24);
            ASSERT_LT(at.Next - from, paragraph.size()) << text;
        }
        EXPECT_GE(steps, 3U) << text;

        ASSERT_FALSE(face.HasShaped(paragraph)) << "shaped whole by another test: " << text;
        const std::vector<TextGlyph> pieces = ShapeText(text, settings).Glyphs;
        const std::vector<ShapedGlyph> whole = face.Shape(paragraph);
        ASSERT_EQ(pieces.size(), whole.size()) << text;
        for (std::size_t index = 0; index < whole.size(); ++index) {
            SCOPED_TRACE(testing::Message() << text << " at " << index);
            EXPECT_EQ(pieces[index].Shape.Id, whole[index].Id);
            EXPECT_EQ(pieces[index].Shape.Advance, whole[index].Advance);
            EXPECT_EQ(pieces[index].Shape.Offset, whole[index].Offset);
            EXPECT_EQ(pieces[index].Character.Code, paragraph[whole[index].Character]);
        }
    }
}

} // namespace

} // namespace Quandrel::Engine
