/*
 * Checks how marked-up text becomes placed lines and glyphs, mostly by running a string through
 * shaping and layout under one shared settings object and comparing lines, sizes, pen positions or
 * bounds with expected values. Tests change those settings as they go, so a later expectation in a
 * test depends on the changes above it. The last tests go below layout: they call a typeface
 * directly to see that repeated and interleaved shaping gives the same glyphs, and compare glyph
 * fields read from a baked file with those made on demand.
 */
#include "Engine/Math/SameBits.h"
#include "Engine/Platform/ContentReport.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/TextLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Quandrel::Engine {

namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so a setting changed in one test is back at its
// default in the next.
class TextLayoutTest : public testing::Test {
protected:
    // The same settings go to shaping and to layout, so a change made between two calls affects
    // both stages. The default box is far larger than most of the 20-point samples here, so only
    // tests that pass a size are meant to meet its edges.
    TextLayout LayOut(std::string_view text, Vector2 size = {1000, 1000}) const {
        return LayOutText(ShapeText(text, settings), settings, Rect::Between({0, 0}, size));
    }

    // Uses the settings as they stand at the call. Tests that need the natural size of a text
    // therefore measure it before they change spacing or turn on auto sizing.
    Vector2 Measure(std::string_view text, float width = 0) const {
        return MeasureText(ShapeText(text, settings), settings, width);
    }

    // Gives the text as shown, after tags are taken out and letter case is mapped, so expectations
    // are written in that form.
    Lines LinesOf(std::string_view text, Vector2 size = {1000, 1000}) const {
        Lines lines;
        for (const TextLine& line : LayOut(text, size).Lines) {
            lines.push_back(line.Text);
        }
        return lines;
    }

    // The size of 20 is what the expected numbers below are worked from: a hundredth of an em is
    // 0.2 points, and 0.25em is 5.
    TextSettings settings{.Font = Font::Load("Fonts/Saira-Black SDF"), .FontSize = 20};
};

TEST_F(TextLayoutTest, TagsAreHiddenAndSparedByLetterCase) {
    settings.Style = FontStyleFlags::UpperCase;
    // A tag that is unknown, or whose value cannot be read, stays as text and is upper-cased with
    // the rest. Mapping can also lengthen a text, as one ß becomes SS.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<color=#ffc800>a</color><b>b</b><i>c", "ABC"},
        {"<color #36c600>a<color=white>b", "AB"},
        {"a<lowercase>B</lowercase>c", "AbC"},
        {"straße", "STRASSE"},
        {"1 < 2 <em>x<color=nope>", "1 < 2 <EM>X<COLOR=NOPE>"},
        {"<noparse><b></noparse><b>x", "<B>X"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_THAT(LinesOf(text), ElementsAre(shown));
    }

    // The dotted and dotless i map by the language, whichever languages have mapped them before.
    for (const std::string language : {"en-US", "tr-TR", "en-GB"}) {
        // The order of the languages matters: en-GB follows tr-TR, so a Turkish mapping that was
        // held over would show up there.
        settings.Language = language;
        const bool isTurkish = language == "tr-TR";
        EXPECT_THAT(LinesOf("<i>ileri ılık"), ElementsAre(isTurkish ? "İLERİ ILIK" : "ILERI ILIK"));
        EXPECT_THAT(LinesOf("<lowercase>FIN</lowercase>"), ElementsAre(isTurkish ? "fın" : "fin"));
    }
    // With tags off, the upper-case style set at the top still applies, so the tag itself is shown
    // in capitals.
    settings.RichText = false;
    EXPECT_THAT(LinesOf("<b>"), ElementsAre("<B>"));
}

// A box's corners, placed together for each coat of each glyph, lie where each placed alone would, to the bit: upright or
// slanted, raised, sized and offset by the shaper.
TEST_F(TextLayoutTest, ABoxsCornersLieWhereEachCornerAloneWould) {
    std::vector<PlacedGlyph> glyphs = LayOut("Top <i>spin</i> <voffset=0.3em><size=70%>ace</size></voffset>").Glyphs;
    ASSERT_FALSE(glyphs.empty());
    // The last glyph is copied and given an offset and pen of its own, then added twice, upright
    // and italic, so that both paths meet an offset that is not zero whatever the font supplies.
    PlacedGlyph offset = glyphs.back();
    offset.Glyph.Shape.Offset = {0.013f, -0.071f};
    offset.Pen = {-3.7f, 11.3f};
    glyphs.push_back(offset);
    offset.Glyph.Character.Style = FontStyleFlags::Italic;
    glyphs.push_back(offset);

    // The first box has edges on both sides of zero; the second has no width and almost no height.
    const std::array<std::array<float, 2>, 2> boxes[] = {{{{-0.1f, 0.63f}, {-0.27f, 0.81f}}}, {{{0.3f, 0.3f}, {0.0f, 1e-7f}}}};
    for (const PlacedGlyph& glyph : glyphs) {
        for (const auto& [xs, ys] : boxes) {
            const std::array<Vector2, 4> corners = glyph.CornersToLocal(xs, ys);
            for (int corner = 0; corner < 4; ++corner) {
                // Bit 0 of the corner picks x and bit 1 picks y: corner 1 is (xs[1], ys[0]) and
                // corner 2 is (xs[0], ys[1]). The bits are compared, so even a rounding difference
                // fails.
                EXPECT_TRUE(SameBits(corners[corner], glyph.ToLocal({xs[corner & 1], ys[corner >> 1]})))
                    << "glyph " << glyph.Glyph.Shape.Id << (glyph.IsSlanted() ? ", slanted," : "") << " corner " << corner;
            }
        }
    }
}

TEST_F(TextLayoutTest, TagsNestAndPlaceTheirCharacters) {
    const auto glyphs =
        LayOut("<color=#f00><size=+10>a<color=#0000ff><size=75%>b</size></color>c</size></color><size=-4><pos=200px>d"
               "<voffset=-0.25em>e")
            .Glyphs;

    ASSERT_EQ(glyphs.size(), 5U);
    // Sizes are taken from the font size of 20, not from the enclosing tag: 20 + 10 = 30, then 75%
    // of 20 = 15 rather than 22.5, back to 30 when the inner tag closes, and 20 - 4 = 16.
    EXPECT_THAT((std::vector{glyphs[0].Size, glyphs[1].Size, glyphs[2].Size, glyphs[3].Size}), ElementsAre(30, 15, 30, 16));
    EXPECT_EQ(glyphs[1].Glyph.Character.Color, (Color{0, 0, 1}));
    EXPECT_EQ(glyphs[2].Glyph.Character.Color, (Color{1, 0, 0}));
    // Once the outermost colour tag is closed a glyph carries no colour at all, rather than a
    // default one.
    EXPECT_FALSE(glyphs[3].Glyph.Character.Color);
    EXPECT_FLOAT_EQ(glyphs[3].Pen.x, 200);
    // The negative voffset adds 0.25 × 20 = 5 to Pen.y. The em is that of the font size, as the 16
    // in force here would give 4.
    EXPECT_FLOAT_EQ(glyphs[4].Pen.y - glyphs[3].Pen.y, 5);
}

TEST_F(TextLayoutTest, SpacingsAreHundredthsOfAnEm) {
    const Vector2 plain = Measure("a b\nc");
    settings.CharacterSpacing = 10;
    settings.WordSpacing = 25;
    settings.LineSpacing = -20;

    // The wider line, "a b", sets the width. Its three characters have two spacings of 10% of 20 =
    // 2, as the last adds none, and its one blank adds 25% of 20 = 5.
    EXPECT_NEAR(Measure("a b\nc").x - plain.x, 2 * 2 + 5, 0.001);
    // Two lines have one gap between them, which shrinks by 20% of 20 = 4.
    EXPECT_NEAR(Measure("a b\nc").y - plain.y, -4, 0.001);
}

TEST_F(TextLayoutTest, WrapsWhereEachLanguageAllows) {
    settings.WordWrapping = true;

    // The room is exactly the width of "top spin", so a line that just fits must not wrap. The
    // blank at the break is dropped from the line's text, and the empty line is kept.
    EXPECT_THAT(LinesOf("top spin ace\n\nwin", {Measure("top spin").x, 1000}), ElementsAre("top spin", "ace", "", "win"));
    // With full-width characters about an em wide, there is room for one more on the first line
    // here, and for several more in the next case. The break still comes earlier, which keeps the
    // following phrase whole.
    EXPECT_THAT(LinesOf("勝ちます。次へ", {121, 1000}), ElementsAre("勝ちます。", "次へ"));
    EXPECT_THAT(LinesOf("タコに教わったんだ", {141, 1000}), ElementsAre("タコに", "教わったんだ"));
    EXPECT_THAT(LinesOf("경기를 시작합니다", {110, 1000}), ElementsAre("경기를", "시작합니다"));

    const TextLayout layout = LayOut("top <b>spin</b> ace", {50, 1000});
    // Positions count characters without the tags: "top" and its blank take 0 to 3, so "spin"
    // starts at 4. The blank after it is not in the count of 4.
    EXPECT_EQ(layout.Lines.at(1).FirstCharacter, 4);
    EXPECT_EQ(layout.Lines.at(1).CharacterCount, 4);
    EXPECT_FALSE(layout.IsOverflowing);
    // A word with no place to break is left whole and reported as overflowing.
    EXPECT_TRUE(LayOut("unbreakable", {50, 1000}).IsOverflowing);
}

TEST_F(TextLayoutTest, AutoSizingFindsTheLargestSizeThatFits) {
    // Measured before auto sizing is turned on, so this is the size at 20 points, and the rooms
    // below are fractions of it.
    const Vector2 natural = Measure("unbreakable");
    settings.AutoSizing = true;
    settings.FontSizeMin = 8;
    settings.OverflowMode = TextOverflowMode::Ellipsis;

    EXPECT_EQ(LayOut("unbreakable", natural).FontSize, 20);
    EXPECT_NEAR(LayOut("unbreakable", {natural.x / 2, 1000}).FontSize, 10, 0.05);
    EXPECT_NEAR(LayOut("unbreakable", {1000, natural.y * 0.75f}).FontSize, 15, 0.05);
    EXPECT_FALSE(LayOut("unbreakable", {natural.x / 2, 1000}).IsTruncated);
    // A quarter of the width would need a size of 5, below the minimum of 8. The size stops at 8
    // and the overflow mode deals with the rest.
    EXPECT_TRUE(LayOut("unbreakable", {natural.x / 4, 1000}).IsTruncated);
    EXPECT_EQ(LayOut("unbreakable", {natural.x / 4, 1000}).FontSize, 8);

    settings.WordWrapping = true;
    // Wrapping does not split the word; the size still shrinks until it fits on one line.
    EXPECT_THAT(LinesOf("unbreakable", {natural.x / 2, 1000}), ElementsAre("unbreakable"));
}

TEST_F(TextLayoutTest, AutoSizingEndsBelowTheSmallestSizeThatDoesNotFit) {
    // The sizes the search can end at lie 1/512 of the way from the smallest to the largest size apart. The chosen one
    // fits, with nothing larger allowed, and the next one up does not. The texts range from those that scale with their
    // size to those that do not at all: wrapped, of sizes of their own, of a few lines at most, out of room at any size.
    struct Case {
        std::string_view Text;
        Vector2 Room;
        bool Wraps = false;
        float LineSpacing = 0;
        std::optional<int> MaxLines;
    };
    const Case cases[] = {
        {.Text = "unbreakable", .Room = {61.3f, 1000}},
        {.Text = "unbreakable", .Room = {1000, 13.7f}},
        {.Text = "top spin\nace", .Room = {70, 31}},
        {.Text = "top spin ace wins the point", .Room = {90, 60}, .Wraps = true},
        {.Text = "top spin ace wins the point", .Room = {90, 45}, .Wraps = true, .LineSpacing = -28},
        {.Text = "top spin ace wins the point", .Room = {100, 1000}, .Wraps = true, .MaxLines = 2},
        {.Text = "<size=30>top</size> spin ace", .Room = {70, 60}, .Wraps = true},
        {.Text = "<size=14>a</size>b", .Room = {30, 22}},
        {.Text = "勝ちます。次へ", .Room = {60, 40}, .Wraps = true},
        {.Text = "unbreakable", .Room = {3, 3}},
    };

    settings.AutoSizing = true;
    settings.FontSizeMin = 8;
    constexpr float Largest = 20;
    // (20 - 8) / 512 = 0.0234375, which a float holds exactly, as it does each sum of 8 and a
    // multiple of it, so the checks below can be strict.
    constexpr float Step = (Largest - 8) / 512;
    for (const Case& c : cases) {
        settings.WordWrapping = c.Wraps;
        settings.LineSpacing = c.LineSpacing;
        settings.MaxLines = c.MaxLines;
        // The end of the previous pass left the maximum lowered, so it is put back before each
        // search, as are the settings that a case may leave out.
        settings.FontSizeMax = Largest;
        const float chosen = LayOut(c.Text, c.Room).FontSize;
        // A result below the largest size means that one step more is still within the original
        // range.
        ASSERT_LT(chosen, Largest) << c.Text;
        EXPECT_FLOAT_EQ(std::remainder(chosen - 8, Step), 0) << c.Text;

        // Capped at the chosen size, the search must return the cap itself. Where nothing fits and
        // the minimum of 8 was chosen, the range is just that one size.
        settings.FontSizeMax = chosen;
        EXPECT_EQ(LayOut(c.Text, c.Room).FontSize, chosen) << c.Text << " fits at " << chosen;
        // With the cap a step higher, any smaller result shows that the cap itself did not fit.
        settings.FontSizeMax = chosen + Step;
        EXPECT_LT(LayOut(c.Text, c.Room).FontSize, chosen + Step) << c.Text << " fits at " << chosen + Step;
    }
}

TEST_F(TextLayoutTest, WhatDoesNotFitFollowsTheOverflowMode) {
    const Vector2 room = Measure("top sp…");

    // By default the text is left whole, and only the flag tells that it went over.
    EXPECT_THAT(LinesOf("top spin ace", room), ElementsAre("top spin ace"));
    EXPECT_TRUE(LayOut("top spin ace", room).IsOverflowing);

    settings.OverflowMode = TextOverflowMode::Ellipsis;
    // The half point is slack in both directions, so the shortened text does not depend on an
    // exact fit.
    EXPECT_THAT(LinesOf("top spin ace", room + 0.5f), ElementsAre("top sp…"));
    // The ellipsis also marks lines that are lost: the second line fits by itself, but "c" below
    // it does not.
    EXPECT_THAT(LinesOf("a\nb\nc", {100, Measure("a\nb").y}), ElementsAre("a", "b…"));
    // The first line is kept even where the box is lower than a line, and a box of no size, in the
    // next check, cuts nothing.
    EXPECT_THAT(LinesOf("low", {100, 3}), ElementsAre("low"));
    EXPECT_THAT(LinesOf("no limit", {0, 0}), ElementsAre("no limit"));

    settings.OverflowMode = TextOverflowMode::Truncate;
    settings.MaxLines = 1;
    EXPECT_THAT(LinesOf("a\nb"), ElementsAre("a"));
}

TEST_F(TextLayoutTest, Alignments) {
    using enum HorizontalTextAlignment;
    // Sets the alignment on the shared settings, where it stays until the next call. The box of
    // 200 by 100 puts the middle at (100, 50).
    const auto aligned = [this](TextAlignment alignment, std::string_view text = "Type") {
        settings.Alignment = alignment;
        return LayOut(text, {200, 100});
    };

    EXPECT_NEAR(glm::length(aligned(TextAlignment::BottomLeft).Bounds.Min), 0, 0.001);
    EXPECT_NEAR(glm::length(aligned(TextAlignment::TopRight).Bounds.Max - Vector2(200, 100)), 0, 0.001);
    EXPECT_NEAR(glm::length(aligned(TextAlignment::MiddleCenter).Bounds.Center() - Vector2(100, 50)), 0, 0.001);
    // Geometry centres the drawn ink, where MiddleCenter above centres the bounds of the layout.
    EXPECT_NEAR(glm::length(aligned({Geometry, VerticalTextAlignment::Geometry}).Ink().Center() - Vector2(100, 50)), 0, 0.001);
    EXPECT_NEAR(aligned(TextAlignment::BaselineLeft).Glyphs[0].Pen.y, 50, 0.001);
    EXPECT_NEAR(aligned({Left, VerticalTextAlignment::Capline}, "H").Ink().Center().y, 50, 0.1);

    settings.WordWrapping = true;
    const std::string_view paragraph = "one two three four five six";
    // Justified stretches the wrapped lines to the full 200 but leaves the last one short; Flush
    // stretches the last one too.
    EXPECT_NEAR(aligned({Justified}, paragraph).Lines.front().Width, 200, 0.01);
    EXPECT_LT(aligned({Justified}, paragraph).Lines.back().Width, 190);
    EXPECT_NEAR(aligned({Flush}, paragraph).Lines.back().Width, 200, 0.01);
}

TEST_F(TextLayoutTest, FallsBackToOtherFontsAndReportsWhatNoneHas) {
    // Empties the report first, so that what was noted before this test is not counted.
    ContentReport::Take();
    const auto glyphs = LayOut("aあ한\U0001F3D3\u200B").Glyphs;

    EXPECT_EQ(glyphs.at(1).Glyph.Font->Name(), "NotoSansJP-Black SDF");
    EXPECT_EQ(glyphs.at(2).Glyph.Font->Name(), "NotoSansKR-Black SDF");
    // Asks the main font alone, without its fallbacks, though the layout above did find the
    // character in one of them.
    EXPECT_FALSE(settings.Font->HasCharacter(U'あ'));
    EXPECT_EQ(Font::Load("Fonts/Nothing"), nullptr);
    // The font comes first although it was asked for after the layout, so the list is not in the
    // order of the calls. The zero-width space is not reported.
    EXPECT_THAT(ContentReport::Take().Missing, ElementsAre("Fonts/Nothing", "glyph U+1F3D3 in Saira-Black SDF"));
}

TEST_F(TextLayoutTest, ARunShapedAgainHasTheGlyphsItHadAtFirstEvenAfterManyOthers) {
    const Typeface& face = settings.Font->Face();
    const auto idsAndAdvances = [](const std::vector<ShapedGlyph>& glyphs) {
        std::vector<std::pair<GlyphId, float>> found;
        for (const ShapedGlyph& glyph : glyphs) {
            found.emplace_back(glyph.Id, glyph.Advance);
        }
        return found;
    };

    const std::vector<std::u32string> runs{U"AVATAR", U"AV", U"A", U"x1,000", U""};
    std::vector<std::vector<std::pair<GlyphId, float>>> first;
    for (const std::u32string& run : runs) {
        first.push_back(idsAndAdvances(face.Shape(run)));
    }
    EXPECT_NE(first[1], idsAndAdvances(face.Shape(U"VA"))); // the same letters in another order have their own entry
    EXPECT_TRUE(first[4].empty());

    // More runs than are kept; more glyphs than are kept; a run too long to keep: the first ones are shaped anew.
    using Runs = std::pair<char32_t, std::size_t>; // how many, of how many characters
    for (const auto [count, length] : {Runs(5000, 2), Runs(400, 100), Runs(1, 40'000)}) {
        // Makes distinct runs by repeating one character each: 5000 runs of 2, 400 runs of 100,
        // which is 40,000 glyphs, and one run of 40,000.
        for (char32_t code = U'a'; code < U'a' + count; ++code) {
            face.Shape(std::u32string(length, code));
        }
        EXPECT_EQ(face.Shape(std::u32string(length, U'a')).size(), length);
        for (std::size_t index = 0; index < runs.size(); ++index) {
            EXPECT_EQ(idsAndAdvances(face.Shape(runs[index])), first[index]) << index;
            // Asked for twice, so that both the run that may have been dropped and the one shaped
            // a moment ago are compared with the first result.
            EXPECT_EQ(idsAndAdvances(face.Shape(runs[index])), first[index]) << index;
        }
    }
}

TEST_F(TextLayoutTest, RunsOfScriptsTakenInTurnsAreShapedAsByAFaceThatShapesNothingElse) {
    const std::string file = Resources::PathOf("Fonts/NotoSansJP-Black SDF.ttf");
    const auto described = [](const std::vector<ShapedGlyph>& glyphs) {
        std::vector<std::tuple<GlyphId, std::uint32_t, float, float, float>> found;
        for (const ShapedGlyph& glyph : glyphs) {
            found.emplace_back(glyph.Id, glyph.Character, glyph.Advance, glyph.Offset.x, glyph.Offset.y);
        }
        return found;
    };

    // Latin with kerning, kana, digits alone, Cyrillic, Arabic that joins, kanji with a mark, and Latin again.
    const std::vector<std::u32string> runs{U"AVATAR",     U"こんにちは", U"12,050", U"Привет", U"\u0633\u0644\u0627\u0645",
                                           U"漢\u3099字", U"WAVE"};
    // Lives across all runs and both rounds, while the face on the other side of the comparison is
    // new for each run and can carry nothing over from another script.
    const Typeface shared(file, 48);
    for (int round = 0; round < 2; ++round) {
        for (const std::u32string& run : runs) {
            // Each first shaped by the face that has shaped all the others, then, the second time, kept.
            EXPECT_EQ(described(shared.Shape(run)), described(Typeface(file, 48).Shape(run))) << round;
        }
    }
}

/// A baked entry copied out of the file, to compare with a field made on demand.
std::optional<GlyphField> ReadBakedGlyph(std::string_view bytes, std::size_t offset) {
    const std::optional<GlyphFieldView> view = ViewBakedGlyph(bytes, offset);
    return view ? std::optional(view->Copied()) : std::nullopt;
}

TEST_F(TextLayoutTest, BakedGlyphsAreTheOnesMadeOnDemandAndSurviveDamage) {
    const std::string bytes = Resources::Read("Fonts/Saira-Black SDF.glyphs").value();
    const BakedGlyphIndex index = BakedGlyphIndex::Read(bytes);
    const GlyphId glyph = settings.Font->Face().Shape(U"R").at(0).Id;
    const std::size_t offset = index.Find(glyph).value();

    const std::optional<GlyphField> baked = ReadBakedGlyph(bytes, offset);
    // The whole field is compared, so a change in how fields are made fails here until the baked
    // file is written anew.
    EXPECT_EQ(baked, settings.Font->Face().MakeField(glyph));
    EXPECT_EQ(index.Find(1'000'000), std::nullopt);
    EXPECT_EQ(ReadBakedGlyph(bytes, 1), std::nullopt);
    EXPECT_EQ(ReadBakedGlyph(bytes, bytes.size() + 1), std::nullopt);

    // A file cut short keeps its table, and what it lost is made on demand; a table cut short leaves every glyph to that.
    const std::string cut = bytes.substr(0, offset + 10);
    // The cut leaves the table and only ten bytes of this glyph's entry, so the glyph is still
    // found in the index but its field cannot be read.
    EXPECT_EQ(BakedGlyphIndex::Read(cut).Size(), index.Size());
    EXPECT_EQ(ReadBakedGlyph(cut, offset), std::nullopt);
    for (const std::size_t length : {0, 6, 100}) {
        EXPECT_EQ(BakedGlyphIndex::Read(std::string_view(bytes).substr(0, length)).Size(), 0) << length;
    }

    // A field too wide for its entry stays out of the file, and the rest is read as it was written.
    const GlyphField small{.Left = -1, .Top = 2, .Width = 2, .Height = 1, .Samples = {7, 9}};
    const GlyphFields fields{
        {1, {.Top = 4, .Width = 256, .Height = 1, .Samples = std::vector<std::uint8_t>(256, 128)}}, {3, small}, {glyph, *baked}};
    const std::string written = WriteBakedGlyphs(fields);
    const BakedGlyphIndex writtenIndex = BakedGlyphIndex::Read(written);
    // Three fields were given and two were written: the one 256 wide is left out without an error,
    // and looking it up finds nothing.
    ASSERT_EQ(writtenIndex.Size(), 2);
    EXPECT_EQ(writtenIndex.Find(1), std::nullopt);
    EXPECT_EQ(ReadBakedGlyph(written, writtenIndex.Find(3).value()), small);
    EXPECT_EQ(ReadBakedGlyph(written, writtenIndex.Find(glyph).value()), baked);
    // A JSON file is not a font, and the constructor throws rather than leave a face that cannot
    // shape.
    EXPECT_THROW(Typeface(Resources::PathOf("Fonts/Fonts.json"), 48), std::runtime_error);
}

} // namespace

} // namespace Quandrel::Engine
