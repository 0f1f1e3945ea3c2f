/*
 * Encrypts and decrypts bytes under a password with AES-256 in CBC mode. A blob is the salt
 * followed by the ciphertext; the key and IV are both derived from password and salt, so neither
 * is stored. Both directions run through Transform, and decryption needs the same password and
 * deriverIterations as encryption.
 */
#include "Quandrel.Core/Security/AesEncryptor.h"

#include "Quandrel.Core/Security/RandomBytes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <string>

namespace Quandrel {

namespace {

void RequireNotEmpty(std::size_t length, const std::string& name) {
    if (length == 0) {
        throw std::invalid_argument("'" + name + "' must not be empty.");
    }
}

// OpenSSL's calls used here return 1 on success.
void Check(int status, const char* failure) {
    if (status != 1) {
        ERR_clear_error(); // Or the thread's next TLS call would report it as its own.
        throw CryptographicException(failure);
    }
}

} // namespace

Bytes AesEncryptor::Encrypt(std::string_view password, ByteView inputBytes) const {
    RequireNotEmpty(inputBytes.size(), "inputBytes");
    return EncryptAllowingEmpty(password, inputBytes);
}

Bytes AesEncryptor::EncryptAllowingEmpty(std::string_view password, ByteView inputBytes) const {
    // The blob holds just the salt until Transform has used it; the ciphertext may be appended
    // only afterwards.
    Bytes blob = RandomBytes(SaltLength);

    const Bytes ciphertext = Transform(Direction::Encrypt, password, blob, inputBytes);
    blob.insert(blob.end(), ciphertext.begin(), ciphertext.end());
    return blob;
}

Bytes AesEncryptor::Decrypt(std::string_view password, ByteView cipherBytes) const {
    RequireNotEmpty(cipherBytes.size(), "cipherBytes");
    // A blob of exactly the salt's length is refused too, since padding gives even an empty input
    // one block of ciphertext. The check also keeps the split below within bounds.
    if (cipherBytes.size() <= SaltLength) {
        throw CryptographicException("The blob is too short.");
    }
    return Transform(Direction::Decrypt, password, cipherBytes.first(SaltLength), cipherBytes.subspan(SaltLength));
}

Bytes AesEncryptor::Transform(Direction direction, std::string_view password, ByteView salt, ByteView input) const {
    RequireNotEmpty(password.size(), "password");
    if (deriverIterations < 1) {
        throw std::out_of_range("Deriving a key takes at least one iteration.");
    }

    // One derivation fills both parts: the key comes first and the IV follows at KeyLength.
    std::array<std::uint8_t, KeyLength + IvLength> derived{};
    Check(PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(), SaltLength, deriverIterations,
                                 derived.size(), derived.data()),
          "Unable to derive the key.");

    // The smart pointer frees the context even when a later Check throws.
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const int encrypts = direction == Direction::Encrypt ? 1 : 0;
    // A failed allocation is turned into status 0, so Check reports it before the context is used.
    Check(cipher ? EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, derived.data(), &derived[KeyLength], encrypts) : 0,
          "Unable to set up the cipher.");

    // Leaves room for the padding block. Encrypting 20 bytes writes 16 in the update and 16 at the
    // end; decrypting those 32 gives back 16 and then 4.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int bodyLength = 0;
    int tailLength = 0;
    Check(EVP_CipherUpdate(cipher.get(), output.data(), &bodyLength, input.data(), static_cast<int>(input.size())),
          "Unable to run the cipher.");
    // Writes the last padded block when encrypting, and checks and strips the padding when
    // decrypting. It must write after the bytes the update produced.
    Check(EVP_CipherFinal_ex(cipher.get(), output.data() + bodyLength, &tailLength), "The padding is invalid.");
    // Cuts the spare room so that the caller gets only the bytes written.
    output.resize(static_cast<std::size_t>(bodyLength) + tailLength);
    return output;
}

} // namespace Quandrel
