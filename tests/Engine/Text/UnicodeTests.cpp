#include "Engine/Text/Unicode.h"

#include <gtest/gtest.h>

#include <string>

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
    EXPECT_EQ(Encode(std::u32string{U'a', 0xD800, U'b'}), "a\xEF\xBF\xBD"
                                                          "b");
    EXPECT_EQ(Encode(std::u32string{U'a', 0x110000, U'b'}), "ab");
}

TEST(EncodeTest, RoundTripsThroughDecode) {
    const std::string text = "Ping-pong \u00FC\u00DF \u3071\u3093 \uD55C\uAE00 \U0001F3C6";
    EXPECT_EQ(Encode(Decode(text)), text);
}

} // namespace

} // namespace Quandrel::Engine::Unicode
