/*
 * Checks how values become text and text becomes values: number formats by culture, placeholder
 * patterns, enum names, and string helpers that count, compare, reshape and parse. Most tests are
 * tables of input and expected result, with the refused inputs beside the accepted ones. Text is
 * UTF-8 throughout, so many rows use multi-byte characters to catch code that works on bytes.
 */
#include "Quandrel.Core/Math/Decimal.h"
#include "Quandrel.Core/Text/Culture.h"
#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Core/Text/Strings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace Quandrel {
namespace {

BOOST_DEFINE_ENUM_CLASS(Stroke, TopSpin, BackSpin)

TEST(Format, WritesNumbersAsEachCultureDoes) {
    struct Row {
        double Value;
        // Semicolons split a custom format into sections for positive, negative and zero. A
        // negative section writes its own sign, so -3 under (0) has no minus; an empty one falls
        // back to the first section and does get a minus. A fourth section is ignored.
        const char* Format;
        const char* Culture;
        const char* Expected;
    };
    // Halves round away from zero here, so 2.5 gives 3, unlike RoundToInt. The double nearest
    // 1.005 lies slightly below it and still gives 1.01, so rounding must start from the shortest
    // decimal digits. A result of zero drops its minus.
    const Row rows[] = {
        {1234567, "N0", "en-US", "1,234,567"},
        {1234.5, "N2", "de-DE", "1.234,50"},
        {1234, "N0", "fr-FR", "1\u00A0234"},
        {999.5, "N0", "en-US", "1,000"},
        {2.5, "N0", "en-US", "3"},
        {-0.004, "F2", "en-US", "0.00"},
        {1.005, "F2", "en-US", "1.01"},
        {-123456, "N0", "tr-TR", "-123.456"},
        {7, "00", "", "07"},
        {0.5, "", "it-IT", "0,5"},
        {0.25, "P0", "", "25%"},
        {1.20, "0.##", "", "1.2"},
        {5, "+#;-#;", "", "+5"},
        {-5, "+#;-#;", "", "-5"},
        {0, "+#;-#;0", "", "0"},
        {-5, "#;;0", "", "-5"},
        {-3, "0;(0);zero;more", "", "(3)"},
        {0, "0;(0);zero;more", "", "zero"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FormatValue(row.Value, row.Format, Culture::Get(row.Culture)), row.Expected) << row.Format;
    }
}

TEST(Format, WritesWholeNumbersAsItWritesTheSameNumberAsAFraction) {
    // The last value is 2^53 - 1. Larger whole numbers may not convert to a double exactly, and
    // the two sides could then differ for that reason alone.
    const std::int64_t values[] = {0, 7, -7, 42, 999, 1000, -1000, 123456, -1234567, 9'007'199'254'740'991};
    const char* formats[] = {"0", "00", "000", "N0", "n0", "N00", "F0", "G", "R", "N2", "F1", "P0", "#,##0", "00;(00)"};
    for (const char* culture : {"", "en-US", "de-DE", "fr-FR", "tr-TR", "ja-JP"}) {
        for (const std::int64_t value : values) {
            for (const char* format : formats) {
                EXPECT_EQ(FormatValue(value, format, Culture::Get(culture)),
                          FormatValue(static_cast<double>(value), format, Culture::Get(culture)))
                    << value << " " << format << " " << culture;
            }
            EXPECT_EQ(FormatValue(value, "D3"), FormatValue(value, "000")) << value;
            EXPECT_EQ(FormatValue(value, "d"), std::to_string(value));
        }
    }
    // The smallest 64-bit value has no positive counterpart, so negating it to write the digits
    // would overflow.
    EXPECT_EQ(FormatValue(std::numeric_limits<std::int64_t>::min(), "N0"), "-9,223,372,036,854,775,808");
}

TEST(Format, FillsPlaceholdersOfEveryKind) {
    // The doubled braces stand for single ones around {0,3}, which pads on the left; -3 pads on
    // the right. The width counts characters: é takes two bytes and still gets two spaces.
    EXPECT_EQ(Format("{1}{{{0,3}}}{0,-3}|", "é", 0.1f), "0.1{  é}é  |");
    EXPECT_EQ(Format("{0} {0:d} {1} {2}.", Stroke::BackSpin, true, std::optional<int>()), "BackSpin 1 True .");
    EXPECT_EQ(Format("{0:N2} {1:D3} {2:X}", SafeParseToDecimal("1,012.99"), -7, 255), "1,012.99 -007 FF");
}

TEST(Format, RefusesMalformedPatterns) {
    // With a single argument the only valid index is 0, so {1} is refused too, and so is a width
    // too large to be sensible.
    for (const char* pattern : {"{1}", "{-1}", "{", "{0", "}", "{a}", "{0,x}", "{0:Q}", "{0,99999999}"}) {
        EXPECT_THROW(Format(pattern, 1), FormatException) << pattern;
    }
}

TEST(Enums, HaveNamesBothWays) {
    EXPECT_EQ(ToCamelString(Stroke::TopSpin), "topSpin");
    // A value without a name is written as its number instead of failing.
    EXPECT_EQ(EnumName(Stroke{7}), "7");
    EXPECT_EQ(TryParseEnum<Stroke>("backspin", true), Stroke::BackSpin);
    EXPECT_EQ(TryParseEnum<Stroke>("backspin"), std::nullopt);
}

TEST(Strings, CountCharactersAndFollowTheLanguage) {
    EXPECT_EQ(Left("卓球です", 2), "卓球");
    EXPECT_EQ(Right("卓球です", 1), "す");
    // Left insists on the full count, while LeftAtMost returns whatever there is.
    EXPECT_THROW(Left("卓球", 3), std::invalid_argument);
    EXPECT_EQ(LeftAtMost("卓球です", 3), "卓球で");
    EXPECT_EQ(LeftAtMost("卓球", 3), "卓球");
    EXPECT_EQ(LeftAtMost("卓球", 0), "");
    // Turkish pairs i with İ and ı with I, so the culture decides the result, and the length in
    // bytes can change with the case.
    EXPECT_EQ(ToUpper("iyi", Culture::Get("tr-TR")), "İYİ");
    EXPECT_EQ(ToUpper("iyi", Culture::Invariant), "IYI");
    EXPECT_EQ(ToLower("TITLE", Culture::Get("tr-TR")), "tıtle");
    EXPECT_EQ(ToLower("TITLE Ünd", Culture::Get("en-US")), "title ünd");
    EXPECT_TRUE(IsNullOrWhitespace(" \t\u3000"));
    EXPECT_FALSE(IsNullOrWhitespace(" \u3000x "));
    EXPECT_FALSE(IsNullOrWhitespace("\u3000卓"));
}

TEST(Strings, ReshapeNames) {
    EXPECT_EQ(ToSnakeCase("PowerPackType"), "power_pack_type");
    // A run of capitals is not split, so UIButton stays one word. A capital after a small letter
    // or a digit starts a new one, but a hyphen already gives the underscore and no second one is
    // added.
    EXPECT_EQ(ToSnakeCase("UIButton"), "uibutton");
    EXPECT_EQ(ToSnakeCase("my-Value"), "my_value");
    EXPECT_EQ(ToSnakeCase("Top9Up-PackÜber"), "top9_up_packüber");
    EXPECT_EQ(SeparateIntoWords("PowerPackType"), "Power Pack Type");
    EXPECT_EQ(ToInitialCaps("a big dog"), "a Big Dog");
    EXPECT_EQ(SubstringFromLast("Textures/ui/button", "/"), "button");
}

TEST(Strings, CompareIgnoringCaseByTheFullRulesWhereTheyDifferFromASCII) {
    // The signs @ and [ differ from ` and { by the same bit that separates the cases of ASCII
    // letters, so masking that bit is not enough. The Kelvin sign equals k, and ß equals SS, so
    // texts of unequal length can still match.
    const std::vector<std::tuple<std::string, std::string, bool>> cases{
        {"Google.com", "gOOGLE.COM", true},
        {"apple", "apples", false},
        {"", "", true},
        {"a@[", "A`{", false},
        {"k", "\xE2\x84\xAA", true},
        {"STRASS", "stra\xC3\x9F", true},
        {"\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89", true},
        {"e", "\xC3\xA9", false},
    };
    for (const auto& [a, b, equal] : cases) {
        EXPECT_EQ(EqualsIgnoringCase(a, b), equal) << a << " " << b;
        EXPECT_EQ(EqualsIgnoringCase(b, a), equal) << b << " " << a;
    }
}

TEST(Strings, ParseTrueOrFalseInAnyCaseAndOnlyThat) {
    const std::vector<std::pair<std::string, std::optional<bool>>> cases{
        {"true", true},           {"False", false},    {"tRuE", true},          {" TRUE ", true},
        {"\tfalse\n", false},     {"", std::nullopt},  {"tru", std::nullopt},   {"truex", std::nullopt},
        {"yes", std::nullopt},    {"1", std::nullopt}, {"tr ue", std::nullopt}, {"TRU\xC3\x8B", std::nullopt},
        {"false!", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(TryParseBool(text), value) << text;
    }
}

TEST(Strings, ParseRealNumbersByTheCulturesSeparators) {
    struct Case {
        std::string_view Culture;
        std::string Text;
        std::optional<double> Value;
    };
    // In German the point separates groups and is dropped without a check of the group's size, so
    // 1.5 reads as 15. In French it separates no groups and works as a decimal sign beside the
    // comma.
    const std::vector<Case> cases{
        {"", "0.35", 0.35},
        {"", "1,000.5", 1000.5},
        {"", " +2 ", 2.0},
        {"", "1.5.5", std::nullopt},
        {"", "", std::nullopt},
        {"de-DE", "1.5", 15.0},
        {"de-DE", "1,5", 1.5},
        {"de-DE", "1.000,25", 1000.25},
        {"fr-FR", "1,5", 1.5},
        {"fr-FR", "1.5", 1.5},
        {"fr-FR", "1\u00A0000,5", 1000.5},
        {"fr-FR", "1,5,5", std::nullopt},
    };
    for (const auto& [name, text, value] : cases) {
        const Culture& culture = name.empty() ? Culture::Invariant : Culture::Get(name);
        EXPECT_EQ(TryParseDouble(text, culture), value) << name << " " << text;
        // An empty optional stays empty through transform, so both parsers must refuse the same
        // texts as well as agree on the values.
        EXPECT_EQ(TrySafeParseToFloat(text, culture), value.transform([](double v) { return static_cast<float>(v); }))
            << name << " " << text;
    }
}

TEST(Strings, ParseWholeNumbersOnly) {
    EXPECT_EQ(TryParseInt(" +7 "), 7);
    EXPECT_EQ(TryParseBool(" TRUE "), true);
    EXPECT_EQ(SafeParseToFloat("1,000.5e1"), 10005.0f);
    // The last text is one more than the largest int and must be refused, not wrapped.
    for (const char* text : {"", " ", "+", "+-1", "12a", "1.5", "2147483648"}) {
        EXPECT_EQ(TryParseInt(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace Quandrel
