#include "Quandrel.Core/Security/RandomBytes.h"

#include "Quandrel.Core/Security/AesEncryptor.h"

#include <openssl/err.h>
#include <openssl/rand.h>

#include <limits>
#include <stdexcept>

namespace Quandrel {

Bytes RandomBytes(std::size_t count) {
    if (count > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::length_error("Too many random bytes asked for at once.");
    }

    Bytes bytes(count);
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        ERR_clear_error(); // Or the thread's next TLS call would report it as its own.
        throw CryptographicException("Unable to draw random bytes.");
    }
    return bytes;
}

} // namespace Quandrel
