#include "Quandrel.Core/Security/HmacSha256Helpers.h"

#include "Quandrel.Core/Async/Meanwhile.h"
#include "Quandrel.Core/Security/AesEncryptor.h"
#include "Quandrel.Core/Security/CryptoThreadState.h"

#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace Quandrel::HmacSha256Helpers {

Bytes GetHash(ByteView key, ByteView buffer) {
    // OpenSSL takes a null key for "the same as before", not for an empty one.
    const void* keyData = key.empty() ? "" : static_cast<const void*>(key.data());
    Bytes hash(SHA256_DIGEST_LENGTH);
    if (HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), buffer.data(), buffer.size(), hash.data(), nullptr) ==
        nullptr) {
        throw CryptographicException("Unable to compute the hash.");
    }
    return hash;
}

std::string GetHexHash(std::string_view key, std::string_view text) {
    return ToHexString(GetHash(ToUTF8Bytes(key), ToUTF8Bytes(text)));
}

void PrepareMeanwhile() {
    // A failure stays in the task, unread: the first hash or decryption that the game needs reports it. The first use of the
    // cipher and of the key derivation looks them up, which costs more than deriving a key.
    static WorkResult<Bytes> preparing;
    preparing = RunMeanwhile([] {
        Bytes hash = GetHash({}, {});
        AesEncryptor(1).EncryptAllowingEmpty("-", {});
        ReleaseCryptoThreadState();
        return hash;
    });
}

} // namespace Quandrel::HmacSha256Helpers
