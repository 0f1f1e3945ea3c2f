#pragma once

#include "Quandrel.Core/Text/Bytes.h"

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

} // namespace StringCompressor

} // namespace Quandrel
