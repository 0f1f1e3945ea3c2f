#include "Quandrel.Core/Security/HmacSha256Helpers.h"

#include "Quandrel.Core/Async/Meanwhile.h"
#include "Quandrel.Core/Security/AesEncryptor.h"
#include "Quandrel.Core/Security/CryptoThreadState.h"
#include "Quandrel.Core/Security/HmacSha256.h"

namespace Quandrel::HmacSha256Helpers {

Bytes GetHash(ByteView key, ByteView buffer) {
    return HmacSha256(key).Hash(buffer);
}

std::string GetHexHash(std::string_view key, std::string_view text) {
    return HmacSha256(ToUTF8Bytes(key)).HexHash(text);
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
