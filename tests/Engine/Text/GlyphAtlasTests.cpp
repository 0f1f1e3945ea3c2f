/*
 * Checks that an atlas gives each glyph of each font one lasting entry, apart from the others on
 * its page, and that glyphs placed ahead land where drawing would put them. The helpers turn a
 * string into pairs of font and glyph id, and such pairs into a text for PlaceAhead. The first
 * test shares its atlas with the process and compares entries with one another; the others compare
 * exact places, which depend on order, and so start from fresh atlases.
 */
#include "Engine/Text/Font.h"
#include "Engine/Text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Engine {

namespace {

using Glyph = std::pair<const Font*, GlyphId>;

// Follows the order of the run and leaves out glyphs without ink, such as spaces; a glyph that
// comes twice is listed twice.
std::vector<Glyph> InkedGlyphsOf(const Font& font, std::u32string_view run) {
    std::vector<Glyph> glyphs;
    for (const ShapedGlyph& shaped : font.Face().Shape(run)) {
        if (shaped.HasInk()) {
            glyphs.emplace_back(&font, shaped.Id);
        }
    }
    return glyphs;
}

// The atlas is shared for the life of the process, so it may already hold some of these glyphs.
TEST(GlyphAtlasTest, EachGlyphOfEachFontHasAnEntryOfItsOwnThatStaysWhereItIs) {
    const Font* const latin = Font::Load("Fonts/Saira-Black SDF");
    const Font* const korean = Font::Load("Fonts/NotoSansKR-Black SDF");
    ASSERT_NE(latin, nullptr);
    ASSERT_NE(korean, nullptr);
    // Glyphs close together and far apart, of two fonts asked about in turns.
    const std::vector<Glyph> latins = InkedGlyphsOf(*latin, U"Top spin ace, 0123456789 QUICK BALLS");
    const std::vector<Glyph> koreans = InkedGlyphsOf(*korean, U"\uD55C\uAD6D\uC5B4 \uD0C1\uAD6C \uACF5 Ok 42");
    ASSERT_FALSE(latins.empty());
    ASSERT_FALSE(koreans.empty());

    GlyphAtlas& atlas = GlyphAtlas::Shared();
    std::map<Glyph, const GlyphAtlas::Entry*> entries;
    // The shorter list starts over when it runs out, so its glyphs are looked up again while the
    // longer one still brings new ones.
    for (std::size_t i = 0; i < std::max(latins.size(), koreans.size()); ++i) {
        for (const std::vector<Glyph>* glyphs : {&latins, &koreans}) {
            const Glyph& glyph = (*glyphs)[i % glyphs->size()];
            const GlyphAtlas::Entry* const entry = &atlas.Find(*glyph.first, glyph.second);
            // For a glyph seen before, emplace keeps the first address, so the check below fails
            // if adding other glyphs has moved its entry.
            const auto [kept, isNew] = entries.emplace(glyph, entry);
            EXPECT_EQ(kept->second, entry) << "glyph " << glyph.second << " of " << glyph.first->Name();
        }
    }

    for (const auto& [glyph, entry] : entries) {
        const auto& [font, id] = glyph;
        // Where the glyph's own field is, not another's.
        const GlyphField field = font->FieldOf(id);
        const auto samplesPerEm = static_cast<float>(font->SamplesPerEm());
        // Top is the upper edge and the height goes down from it: at 50 samples per em, a Top of
        // 30 and a Height of 40 give -10 to 30 samples, or -0.2 to 0.6 em.
        const Rect ems =
            Rect::Between({field.Left, field.Top - field.Height}, {field.Left + field.Width, field.Top}) / samplesPerEm;
        EXPECT_EQ(entry->Ems, ems) << "glyph " << id << " of " << font->Name();
        EXPECT_EQ(&atlas.Find(*font, id), entry) << "glyph " << id << " of " << font->Name();
        for (const auto& [other, otherEntry] : entries) {
            if (other != glyph && otherEntry->Page == entry->Page) {
                EXPECT_FALSE(otherEntry->Uvs.Overlaps(entry->Uvs)) << "glyphs " << id << " and " << other.second;
            }
        }
    }
}

// Skips shaping, so the text has exactly these glyphs in this order. The ink box is not the
// glyph's own, merely one that is not empty.
ShapedText TextOf(const std::vector<Glyph>& glyphs) {
    ShapedText text;
    for (const auto& [font, id] : glyphs) {
        text.Glyphs.push_back({.Font = font, .Shape = {.Id = id, .InkMin = {0, 0}, .InkMax = {1, 1}}});
    }
    return text;
}

TEST(GlyphAtlasTest, GlyphsPlacedAheadStandWhereDrawingThemInOrderPutsThemAndGoBackWhenAnotherComesFirst) {
    const Font* const latin = Font::Load("Fonts/Saira-Black SDF");
    ASSERT_NE(latin, nullptr);
    const std::vector<Glyph> glyphs = InkedGlyphsOf(*latin, U"Wide Quart"); // each once
    // Ten characters less the space. A repeated letter would be placed once, and PlaceAhead would
    // then return less than the text's size.
    ASSERT_EQ(glyphs.size(), 9U);
    const auto first = glyphs.begin() + 1;
    const std::vector<Glyph> before(glyphs.begin(), first);
    const std::vector<Glyph> text(first, glyphs.end());

    // As drawn, in a fresh atlas.
    GlyphAtlas drawn;
    std::vector<Rect> places;
    for (const auto& [font, id] : glyphs) {
        places.push_back(drawn.Find(*font, id).Uvs);
    }
    const auto expectDrawnAsIn = [&](GlyphAtlas& atlas) {
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const auto& [font, id] = glyphs[i];
            EXPECT_EQ(atlas.Find(*font, id).Uvs, places[i]) << "glyph " << i;
            EXPECT_TRUE(atlas.Holds(*font, id)) << "glyph " << i;
        }
    };

    struct Case {
        const char* Name;
        bool DrawsTheFirstAhead; ///< A glyph that was not placed ahead is drawn before those that were.
    };
    // The lookups in expectDrawnAsIn begin with the W. In the first case it is already drawn, so
    // the eight glyphs placed after it can stay. In the second they were placed in an empty atlas,
    // and must make way for the W to come out as in the reference.
    for (const Case& each : {Case{"placed after the glyphs drawn", false}, Case{"overtaken by another glyph", true}}) {
        SCOPED_TRACE(each.Name);
        GlyphAtlas atlas;
        if (!each.DrawsTheFirstAhead) {
            atlas.Find(*before.front().first, before.front().second);
        }
        EXPECT_EQ(atlas.PlaceAhead(TextOf(text)), text.size());
        EXPECT_EQ(atlas.PlaceAhead(TextOf(text)), 0U) << "each is placed once";
        EXPECT_FALSE(atlas.Holds(*text.front().first, text.front().second)) << "not added until it is drawn";
        expectDrawnAsIn(atlas);
    }
}

TEST(GlyphAtlasTest, GlyphsPlacedForTheNextFrameGoBeforeThosePlacedForAHiddenPart) {
    const Font* const latin = Font::Load("Fonts/Saira-Black SDF");
    ASSERT_NE(latin, nullptr);
    const std::vector<Glyph> glyphs = InkedGlyphsOf(*latin, U"Wide Quart"); // each once
    const auto split = glyphs.begin() + 3;
    const std::vector<Glyph> hidden(glyphs.begin(), split);
    const std::vector<Glyph> next(split, glyphs.end());

    GlyphAtlas atlas;
    EXPECT_EQ(atlas.PlaceAhead(TextOf(hidden)), hidden.size());
    EXPECT_EQ(atlas.PlaceAhead(TextOf(next), GlyphAtlas::Drawn::Next), next.size());
    EXPECT_EQ(atlas.PlaceAhead(TextOf(next), GlyphAtlas::Drawn::Next), 0U) << "another text drawn next leaves them be";
    // The full count of three shows that the six glyphs for the next frame took the hidden ones'
    // places away, rather than being put after them.
    EXPECT_EQ(atlas.PlaceAhead(TextOf(hidden)), hidden.size()) << "taken back, and placed again after them";

    // Where drawing the text of the next frame first, and then the hidden part, puts them in a fresh atlas.
    GlyphAtlas drawn;
    for (const std::vector<Glyph>* text : {&next, &hidden}) {
        for (const auto& [font, id] : *text) {
            EXPECT_EQ(atlas.Find(*font, id).Uvs, drawn.Find(*font, id).Uvs) << "glyph " << id;
        }
    }
}

} // namespace

} // namespace Quandrel::Engine
