/*
 * Checks the conversions between UTF-8 and UTF-32, and the questions asked of characters: whether
 * one is blank, what its upper or lower case is in a given language, and where a line may break.
 * Decoding runs over a parameter table, so a new sample is one more row there, while the other
 * tests hold their expected values in place. Malformed input is expected to come out as
 * replacement characters or to vanish, and no case expects an exception. The tests share no state.
 */
#include "Engine/Text/Unicode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quandrel::Engine::Unicode {

namespace {

struct Decoding {
    std::string Utf8;
    std::u32string Text;
};

class DecodeTest : public testing::TestWithParam<Decoding> {};

TEST_P(DecodeTest, GivesEachCharacterAndReplacesWhatIsMalformed) {
    EXPECT_EQ(Decode(GetParam().Utf8), GetParam().Text);
}

// The fourth row holds the codes at the edges of the sequence lengths, such as C2 80 for U+0080
// and DF BF for U+07FF. In the malformed rows the number of replacements matters: E6 97 is a valid
// start that is cut short and gives one U+FFFD, while F4 90 80 80 would be 0x110000, is wrong from
// its second byte on, and gives one for each of its four bytes.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecodeTest,
    testing::Values(Decoding{"", U""}, Decoding{"Spin 42", U"Spin 42"},
                    Decoding{"d\u00E9j\u00E0 \u65E5\u672C \U0001F3D3", U"d\u00E9j\u00E0 \u65E5\u672C \U0001F3D3"},
                    Decoding{"\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
                             U"\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"},
                    // A lone continuation byte, a cut sequence, an overlong form, a surrogate,
                    // and a code beyond the last.
                    Decoding{"a\x80z", U"a\uFFFDz"}, Decoding{"a\xE6\x97", U"a\uFFFD"}, Decoding{"\xC0\xAF!", U"\uFFFD\uFFFD!"},
                    Decoding{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, Decoding{"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}));

TEST(EncodeTest, WritesEveryLengthOfSequence) {
    EXPECT_EQ(Encode(U""), "");
    EXPECT_EQ(Encode(U"\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"),
              "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF");
}

TEST(EncodeTest, ReplacesASurrogateAndDropsACodeBeyondTheLast) {
    // The expected literal is split because a hex escape takes as many hex digits as follow it:
    // joined to BD, the letter b would become part of the number.
    EXPECT_EQ(Encode(std::u32string{U'a', 0xD800, U'b'}), "a\xEF\xBF\xBD"
                                                          "b");
    // Unlike the surrogate, which leaves EF BF BD behind, 0x110000 leaves no trace, so the encoded
    // text can hold fewer characters than its source.
    EXPECT_EQ(Encode(std::u32string{U'a', 0x110000, U'b'}), "ab");
}

TEST(EncodeTest, RoundTripsThroughDecode) {
    const std::string text = "Ping-pong \u00FC\u00DF \u3071\u3093 \uD55C\uAE00 \U0001F3C6";
    EXPECT_EQ(Encode(Decode(text)), text);
}

TEST(CharacterTest, BlanksAreThoseOfTheStandardPlainOrNot) {
    const std::pair<char32_t, bool> cases[] = {
        {U'\t', true},      {U'\n', true},      {U'\v', true},      {U'\f', true},      {U'\r', true},      {U' ', true},
        {U'\u0008', false}, {U'\u000E', false}, {U'\u001C', false}, {U'\u001F', false}, {U'!', false},      {U'\u007F', false},
        {U'\u0085', true},  {U'\u00A0', true},  {U'\u2003', true},  {U'\u3000', true},  {U'\u200B', false}, {U'\u00AD', false},
    };
    for (const auto& [character, isBlank] : cases) {
        // The cast prints the code of a failing character as a number, since a blank would not
        // show in the message.
        EXPECT_EQ(IsWhiteSpace(character), isBlank) << static_cast<std::uint32_t>(character);
    }
}

TEST(CharacterTest, PlainLettersChangeCaseAloneAndAlikeInEveryLanguage) {
    for (const std::string language : {"en-US", "tr-TR", "de-DE"}) {
        for (char32_t character = 0; character < 0x80; ++character) {
            // Turkish pairs these two letters with a dotted capital and a dotless small one, so
            // they have no answer common to the three languages. The table of the next test covers
            // them.
            if (character == U'i' || character == U'I') {
                continue;
            }
            const bool isLower = character >= U'a' && character <= U'z';
            const bool isUpper = character >= U'A' && character <= U'Z';
            EXPECT_EQ(ToUpper(character, language), std::u32string(1, isLower ? character - 32 : character));
            EXPECT_EQ(ToLower(character, language), std::u32string(1, isUpper ? character + 32 : character));
        }
    }
}

TEST(CharacterTest, LettersChangeCaseByTheRulesOfTheirLanguage) {
    struct Mapping {
        char32_t Character;
        std::string Language;
        bool ToUpper;
        std::u32string Shown;
    };
    // Expected results are strings because one character can turn into several: U+00DF becomes SS
    // and U+FB03 becomes FFI. Where a rule belongs to one language, a row in another language
    // shows the general answer beside it, as with U+00CC, whose small form keeps a separate dot in
    // Lithuanian only.
    const Mapping cases[] = {
        {U'i', "tr-TR", true, U"\u0130"},
        {U'I', "tr-TR", false, U"\u0131"},
        {U'I', "az", false, U"\u0131"},
        {U'\u0130', "en-US", false, U"i\u0307"},
        {U'\u00DF', "de-DE", true, U"SS"},
        {U'\uFB03', "fr-FR", true, U"FFI"},
        {U'\u00F1', "es-ES", true, U"\u00D1"},
        {U'\u00CC', "lt", false, U"i\u0307\u0300"},
        {U'\u00CC', "en-US", false, U"\u00EC"},
        {U'\u0587', "hy", true, U"\u0535\u054E"},
        {U'\u0587', "en-US", true, U"\u0535\u0552"},
        {U'\U00010428', "en-US", true, U"\U00010400"},
        // Greek capitals lose their accents, even a symbol's that has no case elsewhere.
        {U'\u03AC', "el", true, U"\u0391"},
        {U'\u03AC', "en-US", true, U"\u0386"},
        {U'\u03D3', "el", true, U"\u03D2"},
        {U'\u03D3', "en-US", true, U"\u03D3"},
        {U'\u1F80', "el", true, U"\u0391\u0399"},
        {U'\u1F80', "en-US", true, U"\u1F08\u0399"},
        {U'\u0345', "en-US", true, U"\u0399"},
        {U'\u0301', "el", true, U"\u0301"},
        // Characters without case.
        {U'\uD55C', "ko-KR", true, U"\uD55C"},
        {U'\u65E5', "ja-JP", false, U"\u65E5"},
        {U'\u00B2', "tr-TR", true, U"\u00B2"},
    };
    for (const Mapping& mapping : cases) {
        const char32_t character = mapping.Character;
        EXPECT_EQ(mapping.ToUpper ? ToUpper(character, mapping.Language) : ToLower(character, mapping.Language), mapping.Shown)
            << static_cast<std::uint32_t>(character) << " in " << mapping.Language;
    }
}

TEST(LineBreakTest, HangulAndJapaneseEndingsHoldOnToThePlainCharactersBesideThem) {
    // Collects the characters that may begin a new line: a flag at an index allows a break before
    // that character. In "top-spin ace" these are the s after the hyphen and the a after the
    // space; the first letter of the text is not flagged.
    const auto starts = [](std::u32string_view text) {
        std::u32string begins;
        const std::vector<bool> breaks = FindLineBreaks(text);
        for (std::size_t index = 0; index < text.size(); ++index) {
            if (breaks[index]) {
                begins.push_back(text[index]);
            }
        }
        return begins;
    };
    EXPECT_EQ(starts(U"top-spin ace"), U"sa");
    EXPECT_EQ(starts(U"OK\uD55C\uAD6D win"), U"w");
    EXPECT_EQ(starts(U"\uD55C\uAD6DOK win"), U"w");
}

} // namespace

} // namespace Quandrel::Engine::Unicode
