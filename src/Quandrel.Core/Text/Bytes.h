#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

Bytes ToUTF8Bytes(std::string_view text);

/// Sequences that are not UTF-8 become U+FFFD.
std::string ToUTF8String(ByteView bytes, bool removeBOM = false);
ByteView RemoveUTF8BOM(ByteView bytes);

/// Two small hexadecimal digits a byte.
std::string ToHexString(ByteView bytes);

std::string ToBase64String(ByteView bytes);
std::string ToBase64(std::string_view text);

/// Skips white space; throws FormatException for anything else that is not padded Base64.
Bytes FromBase64String(std::string_view text);

/// Least significant byte first.
std::array<std::uint8_t, 4> GetBytes(int number);

} // namespace Quandrel
