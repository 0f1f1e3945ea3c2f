#pragma once

#include "Quandrel.Core/Text/Bytes.h"

#include <cstddef>

namespace Quandrel {

/// Bytes from OpenSSL's generator, for salts and keys; the game's seedable generator is for play only.
/// Throws `CryptographicException` when the generator cannot give them.
Bytes RandomBytes(std::size_t count);

} // namespace Quandrel
