#pragma once

#include "Quandrel.Core/Text/Bytes.h"

#include <string>
#include <string_view>

namespace Quandrel::HmacSha256Helpers {

/// The 32 bytes of HMAC-SHA256.
Bytes GetHash(ByteView key, ByteView buffer);

/// The hash of a text as 64 hexadecimal digits, which is how stored files are named.
std::string GetHexHash(std::string_view key, std::string_view text);

/// Has the library set itself up on another thread, which it does once and slowly, in a millisecond or two, before its
/// first hash, and again before its first encryption or decryption; so that the game's first hash or decryption, in a
/// frame, does not wait for it. Until then it is outstanding work.
void PrepareMeanwhile();

} // namespace Quandrel::HmacSha256Helpers
