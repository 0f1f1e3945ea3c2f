#pragma once

#include "Quandrel.Core/Text/Bytes.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace Quandrel {

enum class CompressionLevel { Optimal, Fastest, NoCompression };

/// Text as one gzip member.
namespace StringCompressor {

/// A megabyte of gzip can hold a gigabyte; nothing the game stores comes near this.
inline constexpr std::size_t DefaultMaxLength = std::size_t{16} << 20U;

Bytes Compress(std::string_view text, CompressionLevel level = CompressionLevel::Optimal);

/// Throws FormatException for bytes that are not a whole gzip member, or hold more than `maxLength` bytes.
std::string Decompress(ByteView bytes, std::size_t maxLength = DefaultMaxLength);

/// From the source's current position to its end.
void Copy(std::istream& source, std::ostream& destination);

} // namespace StringCompressor

} // namespace Quandrel
