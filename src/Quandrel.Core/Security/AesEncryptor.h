#pragma once

#include "Quandrel.Core/Text/Bytes.h"

#include <stdexcept>
#include <string_view>

namespace Quandrel {

/// A blob is damaged or was made under another password.
class CryptographicException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Encrypts under a password. A blob is a random salt followed by AES-256-CBC ciphertext with PKCS#7 padding; key and
/// vector come from PBKDF2-HMAC-SHA1. An empty password or input throws std::invalid_argument.
class AesEncryptor {
public:
    static constexpr std::size_t SaltLength = 32;
    static constexpr std::size_t KeyLength = 32;
    static constexpr std::size_t IvLength = 16;

    constexpr explicit AesEncryptor(int deriverIterations = 1000) : deriverIterations(deriverIterations) {}

    Bytes Encrypt(std::string_view password, ByteView inputBytes) const;

    /// For a caller to whom nothing is a value too: it gives the salt and one block of padding.
    Bytes EncryptAllowingEmpty(std::string_view password, ByteView inputBytes) const;

    Bytes Decrypt(std::string_view password, ByteView cipherBytes) const;

private:
    enum class Direction { Decrypt, Encrypt };

    Bytes Transform(Direction direction, std::string_view password, ByteView salt, ByteView input) const;

    int deriverIterations;
};

} // namespace Quandrel
