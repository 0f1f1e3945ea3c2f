/*
 * Converts between raw bytes, UTF-8 text, hexadecimal and Base64. Text becomes bytes unchanged,
 * while the way back runs through ICU, which replaces malformed sequences. OpenSSL's block coder
 * does the Base64, and decoding checks the shape of the text before it and trims the result after
 * it.
 */
#include "Quandrel.Core/Text/Bytes.h"

#include "Quandrel.Core/Text/FormatException.h"

#include <openssl/evp.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <bit>
#include <cctype>

namespace Quandrel {

// GetBytes copies an int's memory as it lies, which puts the least significant byte first only on
// such a machine: 258 gives 2, 1, 0, 0.
static_assert(std::endian::native == std::endian::little);

Bytes ToUTF8Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string ToUTF8String(ByteView bytes, bool removeBOM) {
    if (removeBOM) {
        bytes = RemoveUTF8BOM(bytes);
    }

    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string text;
    return icu::UnicodeString::fromUTF8(raw).toUTF8String(text);
}

ByteView RemoveUTF8BOM(ByteView bytes) {
    constexpr std::array<std::uint8_t, 3> Mark{0xEF, 0xBB, 0xBF};
    const bool hasMark = bytes.size() >= Mark.size() && std::ranges::equal(bytes.first(Mark.size()), Mark);
    return hasMark ? bytes.subspan(Mark.size()) : bytes;
}

std::string ToHexString(ByteView bytes) {
    // Each stored entry's name is one, made as the entry is first used; formatting them digit by digit cost a start 25,000
    // instructions a frame.
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string hex(2 * bytes.size(), '0');
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        hex[2 * at] = Digits[bytes[at] >> 4];
        hex[2 * at + 1] = Digits[bytes[at] & 0xF];
    }
    return hex;
}

std::string ToBase64String(ByteView bytes) {
    // Each group of three bytes, even a partial one, takes four digits: for 4 bytes, (4 + 2) / 3 *
    // 4 is 8.
    Bytes digits((bytes.size() + 2) / 3 * 4 + 1); // The encoder ends with a zero.
    const int length = EVP_EncodeBlock(digits.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {digits.begin(), digits.begin() + length};
}

std::string ToBase64(std::string_view text) {
    return ToBase64String(ToUTF8Bytes(text));
}

Bytes FromBase64String(std::string_view text) {
    Bytes digits = ToUTF8Bytes(text);
    std::erase_if(digits, [](std::uint8_t digit) { return std::isspace(digit) != 0; });

    // The decoder is lenient about padding and stray characters at either end.
    const auto payloadEnd =
        std::ranges::find_if(digits, [](std::uint8_t digit) { return std::isalnum(digit) == 0 && digit != '+' && digit != '/'; });
    // Everything from the first character outside the alphabet counts as padding, so a stray one
    // in the middle fails the length test or the all-equals test below.
    const auto padding = static_cast<std::size_t>(digits.end() - payloadEnd);
    const bool isPadded = digits.size() % 4 == 0 && padding <= 2 &&
                          std::all_of(payloadEnd, digits.end(), [](std::uint8_t digit) { return digit == '='; });

    Bytes bytes(digits.size() / 4 * 3);
    if (!isPadded || (!digits.empty() && EVP_DecodeBlock(bytes.data(), digits.data(), static_cast<int>(digits.size())) < 0)) {
        throw FormatException("The text is not Base64.");
    }
    // The decoder writes zero bytes for padding: "QQ==" fills three bytes, and dropping two leaves
    // the single "A".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::array<std::uint8_t, 4> GetBytes(int number) {
    return std::bit_cast<std::array<std::uint8_t, 4>>(number);
}

} // namespace Quandrel
