#include "Engine/Platform/Resources.h"
#include "Engine/Text/FigureRuns.h"
#include "Engine/Text/Typeface.h"
#include "Quandrel.Core/Json/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

namespace {

void ExpectSameGlyphs(const std::vector<ShapedGlyph>& actual, const std::vector<ShapedGlyph>& expected,
                      const std::string& where) {
    ASSERT_EQ(actual.size(), expected.size()) << where;
    for (std::size_t index = 0; index < actual.size(); ++index) {
        const ShapedGlyph& a = actual[index];
        const ShapedGlyph& e = expected[index];
        EXPECT_TRUE(a.Id == e.Id && a.Character == e.Character && a.Advance == e.Advance && a.Offset == e.Offset &&
                    a.InkMin == e.InkMin && a.InkMax == e.InkMax)
            << where << " glyph " << index;
    }
}

// A prepared typeface puts counts together from their figures; one that is not shapes every run whole, as before.
TEST(FigureRunsTest, APreparedTypefaceGivesTheGlyphsOfEveryRunAsTheShaperDoes) {
    std::vector<std::u32string> runs{U"0",   U"+1,234", U"12/50", U"99%", U"3:07", U"-7",    U"1 000 000", U"+ 47", U"7,",
                                     U"1.5", U"74",     U"//",    U"2A",  U"",     U"$4.99", U"x1,300",    U"X135", U"xX"};
    for (const char32_t first : FigureRuns::Characters) {
        for (const char32_t second : FigureRuns::Characters) {
            runs.push_back({first, second, first});
        }
    }

    const Json catalog = Json::Parse(Resources::Read("Fonts/Fonts.json").value());
    for (const auto& [name, entry] : catalog.Members()) {
        const std::string path = Resources::PathOf("Fonts/" + name + ".ttf").string();
        const Typeface prepared(path, 48);
        prepared.Prepare();
        const Typeface shapesWhole(path, 48);
        for (const std::u32string& run : runs) {
            ExpectSameGlyphs(prepared.Shape(run), shapesWhole.Shape(run), name + " run of " + std::to_string(run.size()));
        }
    }
}

// A counter shows a new value in each frame of its counting: its values take no room among the runs kept for the texts
// that screens show again, but a pair that the font kerns is shaped and kept as any other run.
TEST(FigureRunsTest, ACountIsNotKeptAmongTheShapedRunsUnlessTheFontSetsItsFiguresTogether) {
    const Typeface jost(Resources::PathOf("Fonts/Jost-SemiBold SDF.ttf"), 48);
    jost.Prepare();
    for (const std::u32string_view count : {U"+1,234", U"12/50", U"3:08"}) {
        jost.Shape(count);
        EXPECT_FALSE(jost.HasShaped(count)) << count.size();
    }
    // Jost kerns a seven before a comma, and a word is no count.
    for (const std::u32string_view run : {U"+1,237,5", U"Ace"}) {
        jost.Shape(run);
        EXPECT_TRUE(jost.HasShaped(run)) << run.size();
    }
}

// A shop's prices and multiples are put together as counts are, in the shop's font.
TEST(FigureRunsTest, APriceOrAMultipleIsPutTogetherFromItsFiguresAsACountIs) {
    const Typeface saira(Resources::PathOf("Fonts/Saira-Black SDF.ttf"), 96);
    saira.Prepare();
    for (const std::u32string_view run : {U"$4.99", U"$19.99", U"x1,000", U"X135", U"x50"}) {
        saira.Shape(run);
        EXPECT_FALSE(saira.HasShaped(run)) << run.size();
    }
}

} // namespace

} // namespace Quandrel::Engine
