/*
 * Keys an OpenSSL MAC context once, in the constructor, and computes each hash on a duplicate of
 * it, so the keyed state stays at its starting point between hashes. An OpenSSL call that fails
 * here ends in a CryptographicException. The text form takes the same path as the bytes and then
 * writes the result as hexadecimal.
 */
#include "Quandrel.Core/Security/HmacSha256.h"

#include "Quandrel.Core/Security/AesEncryptor.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/sha.h>

#include <array>

namespace Quandrel {

void HmacSha256::Free::operator()(evp_mac_ctx_st* context) const {
    EVP_MAC_CTX_free(context);
}

HmacSha256::HmacSha256(ByteView key) {
    EVP_MAC* const mac = EVP_MAC_fetch(nullptr, OSSL_MAC_NAME_HMAC, nullptr);
    keyed.reset(mac != nullptr ? EVP_MAC_CTX_new(mac) : nullptr);
    EVP_MAC_free(mac); // the context keeps its own reference

    // Seven characters hold the name and its terminating zero; the length 0 below has OpenSSL
    // measure the string itself.
    std::array<char, 7> digest{"SHA256"};
    const std::array params{OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest.data(), 0),
                            OSSL_PARAM_construct_end()};
    // OpenSSL takes a null key for "the same as before", not for an empty one.
    static constexpr unsigned char NoKey = 0;
    const unsigned char* const keyData = key.empty() ? &NoKey : key.data();
    if (!keyed || EVP_MAC_init(keyed.get(), keyData, key.size(), params.data()) != 1) {
        throw CryptographicException("Unable to key the hash.");
    }
}

Bytes HmacSha256::Hash(ByteView buffer) const {
    // Finalizing uses a context up, so only the copy is updated and finalized. A failed copy is
    // null and is caught before its first use.
    const std::unique_ptr<EVP_MAC_CTX, Free> hashing(EVP_MAC_CTX_dup(keyed.get()));
    Bytes hash(SHA256_DIGEST_LENGTH);
    std::size_t length = 0;
    if (!hashing || EVP_MAC_update(hashing.get(), buffer.data(), buffer.size()) != 1 ||
        EVP_MAC_final(hashing.get(), hash.data(), &length, hash.size()) != 1 || length != hash.size()) {
        throw CryptographicException("Unable to compute the hash.");
    }
    return hash;
}

std::string HmacSha256::HexHash(std::string_view text) const {
    return ToHexString(Hash(ToUTF8Bytes(text)));
}

} // namespace Quandrel
