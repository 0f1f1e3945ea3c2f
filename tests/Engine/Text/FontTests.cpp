#include "Engine/Platform/ContentReport.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Support/TemporaryResources.h"
#include "Engine/Text/Font.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Json/Json.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

namespace {

// Fonts are kept for the life of the process, so each test sees those that the tests before it in the process loaded.
TEST(FontTest, PreparesTheFontsOfALanguageOffTheMainThreadAndKeepsThoseAlreadyLoaded) {
    const Font* const saira = Font::Load("Fonts/Saira-Black SDF");
    ASSERT_NE(saira, nullptr);

    Testing::MainLoop loop;
    const Task<> prepared = Font::Prepare("Fonts", "ko-KR");
    loop.RunAfterWork(QdTime::Ms(10));
    ASSERT_TRUE(prepared.IsCompletedSuccessfully());
    EXPECT_EQ(Font::Load("Fonts/Saira-Black SDF"), saira);

    // A prepared font shapes and draws as one opened on the main thread does.
    const Font* const korean = Font::Load("Fonts/NotoSansKR-Black SDF");
    ASSERT_NE(korean, nullptr);
    const Typeface opened(Resources::PathOf("Fonts/NotoSansKR-Black SDF.ttf"), korean->SamplesPerEm());
    const std::u32string run = U"\uD55C\uAD6D\uC5B4 Ok";
    const std::vector<ShapedGlyph> shaped = korean->Face().Shape(run);
    const std::vector<ShapedGlyph> expected = opened.Shape(run);
    ASSERT_EQ(shaped.size(), expected.size());
    for (std::size_t index = 0; index < shaped.size(); ++index) {
        EXPECT_EQ(shaped[index].Id, expected[index].Id);
        EXPECT_EQ(shaped[index].Advance, expected[index].Advance);
        EXPECT_EQ(shaped[index].InkMax, expected[index].InkMax);
    }
    EXPECT_FALSE(korean->FieldOf(shaped.front().Id).Samples.empty());

    // Once every font of the language is loaded, there is nothing left to prepare.
    EXPECT_TRUE(Font::Prepare("Fonts", "ko-KR").IsCompletedSuccessfully());
}

TEST(FontTest, ALanguageReachesItsFontsAndTheFallbacksTriedBeforeThem) {
    const TemporaryResources resources;
    std::filesystem::create_directories(Resources::PathOf("Fonts"));
    // A character that "Main" lacks is sought in "A" before "B", and "Mono" is shown in no language.
    resources.Add("Fonts/Fonts.json", R"({
        "Main": {"fallbacks": ["A", "B", "Mono", "Gone"]},
        "A": {"locales": ["aa-AA"], "fallbacks": ["Main"]},
        "B": {"locales": ["bb-BB"], "fallbacks": ["Main", "A"]},
        "Mono": {"locales": [], "fallbacks": ["A", "B"]}
    })");
    struct Case {
        const char* Culture;
        std::set<std::string> Reached;
    };
    const std::vector<Case> cases{
        {"en-US", {"Fonts/Main"}},
        {"aa-AA", {"Fonts/Main", "Fonts/A"}},
        {"bb-BB", {"Fonts/Main", "Fonts/A", "Fonts/B"}},
    };
    for (const auto& [culture, reached] : cases) {
        const std::vector<std::string> paths = Font::ReachedIn("Fonts", culture);
        EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()), reached) << culture;
        EXPECT_EQ(paths.size(), reached.size()) << culture;
    }
}

TEST(FontTest, AKoreanTextInTheMainFontFindsItsGlyphsAmongTheFontsThatKoreanPrepares) {
    // The main font tries the Japanese one before the Korean: opening it on the main thread for a first Hangul character
    // cost a frame a million instructions.
    const std::vector<std::string> reached = Font::ReachedIn("Fonts", "ko-KR");
    const Json catalog = Json::Parse(Resources::Read("Fonts/Fonts.json").value());
    bool found = false;
    for (const Json& fallback : catalog["Saira-Black SDF"]["fallbacks"].Items()) {
        const std::string path = "Fonts/" + fallback.AsString();
        EXPECT_TRUE(std::ranges::find(reached, path) != reached.end()) << path;
        if (Font::Load(path)->HasCharacter(U'\uD55C')) {
            found = true;
            break;
        }
    }
    EXPECT_TRUE(found);
}

TEST(FontTest, ACharacterIsShownByTheFirstOfTheFontAndItsFallbacksThatHasItHoweverOftenItIsAsked) {
    const Font* const saira = Font::Load("Fonts/Saira-Black SDF");
    const Font* const japanese = Font::Load("Fonts/NotoSansJP-Black SDF");
    const Font* const korean = Font::Load("Fonts/NotoSansKR-Black SDF");
    ASSERT_TRUE(saira && japanese && korean);
    ASSERT_FALSE(saira->HasCharacter(U'\u3042'));
    ASSERT_TRUE(korean->HasCharacter(U'\u3042')); // The Japanese font comes first.
    ASSERT_FALSE(japanese->HasCharacter(U'\uD55C'));
    struct Case {
        char32_t Character;
        const Font* Shown;
        bool Missing;
    };
    const std::vector<Case> cases{
        {U'A', saira, false},      {U'\uD55C', korean, false},   {U'\u3042', japanese, false},
        {U'\u00A0', saira, false}, {U'\U0010FFFD', saira, true},
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto& [character, shown, missing] : cases) {
            const std::size_t before = ContentReport::MissingReports();
            EXPECT_EQ(&saira->FontFor(character), shown) << static_cast<std::uint32_t>(character) << " round " << round;
            EXPECT_EQ(ContentReport::MissingReports(), before + (missing ? 1 : 0)) << static_cast<std::uint32_t>(character);
        }
    }
}

std::vector<GlyphId> InkedGlyphsOf(const Typeface& face, std::u32string_view run) {
    std::vector<GlyphId> glyphs;
    for (const ShapedGlyph& glyph : face.Shape(run)) {
        if (glyph.HasInk()) {
            glyphs.push_back(glyph.Id);
        }
    }
    return glyphs;
}

TEST(FontTest, FormsOfCharactersHoldWhatEveryRunOfThemShapesInto) {
    // The Korean font draws figures among Latin letters otherwise than alone or among Hangul.
    constexpr std::u32string_view Characters = U"CLEO27 NightOwl88 \uC21C\uC704";
    const Typeface korean(Resources::PathOf("Fonts/NotoSansKR-Black SDF.ttf"), 48);
    ASSERT_NE(InkedGlyphsOf(korean, U"CLEO27").back(), InkedGlyphsOf(korean, U"7").back());

    // A font is given the runs of the characters that it has: the others go to its fallbacks.
    struct Case {
        const char* Font;
        std::vector<std::u32string_view> Runs;
    };
    const std::vector<Case> cases{
        {"Fonts/NotoSansKR-Black SDF.ttf", {U"CLEO27", U"27", U"7", U"NightOwl88", U"\uC21C\uC704 27", U"2 \uC21C\uC704"}},
        {"Fonts/Saira-Black SDF.ttf", {U"CLEO27", U"27", U"7", U"NightOwl88", U"2 C"}},
    };
    for (const auto& [font, runs] : cases) {
        const Typeface face(Resources::PathOf(font), 48);
        const std::set<GlyphId> forms = face.FormsOf(Characters);
        for (const std::u32string_view run : runs) {
            for (const GlyphId glyph : InkedGlyphsOf(face, run)) {
                EXPECT_TRUE(forms.contains(glyph)) << font << " glyph " << glyph;
            }
        }
    }

    // Characters that the font lacks add no forms, not even its empty box.
    const Typeface saira(Resources::PathOf("Fonts/Saira-Black SDF.ttf"), 48);
    EXPECT_TRUE(saira.FormsOf(U"\uC21C\uC704").empty());
    EXPECT_EQ(saira.FormsOf(U"7\uC21C"), saira.FormsOf(U"7"));
}

// A player's name has letters and digits of ASCII alone, and names arrive when a screen is already up: drawing one must
// never leave a field to be made.
TEST(FontTest, EveryGlyphOfANameIsBakedInEveryFont) {
    const Json catalog = Json::Parse(Resources::Read("Fonts/Fonts.json").value());
    for (const auto& [name, entry] : catalog.Members()) {
        const Font* const font = Font::Load("Fonts/" + name);
        ASSERT_NE(font, nullptr) << name;
        const std::optional<std::string> bytes = Resources::Read("Fonts/" + name + ".glyphs");
        ASSERT_TRUE(bytes) << name;
        const BakedGlyphIndex baked = BakedGlyphIndex::Read(*bytes);
        for (const std::u32string_view run : {U"CLEO27", U"NightOwl88", U"ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789",
                                              U"abcdefghijklmnopqrstuvwxyz0123456789", U"0123456789"}) {
            for (const GlyphId glyph : InkedGlyphsOf(font->Face(), run)) {
                EXPECT_TRUE(baked.Find(glyph)) << name << " glyph " << glyph;
            }
        }
    }
}

TEST(FontTest, AFontFileCutShortIsRefused) {
    const Bytes whole = QdFile::ReadAllBytes(Resources::PathOf("Fonts/Menlo SDF.ttf"));
    const Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "cut.ttf";
    for (const std::size_t kept : {whole.size() * 9 / 10, whole.size() / 2, std::size_t{100}, std::size_t{5}}) {
        QdFile::WriteAllBytes(file, ByteView(whole).first(kept));
        EXPECT_THROW(Typeface(file, 32), std::runtime_error) << kept;
    }
    QdFile::WriteAllBytes(file, whole);
    EXPECT_NO_THROW(Typeface(file, 32));
}

} // namespace

} // namespace Quandrel::Engine
