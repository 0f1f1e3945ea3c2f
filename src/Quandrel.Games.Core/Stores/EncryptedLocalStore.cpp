#include "Quandrel.Games.Core/Stores/EncryptedLocalStore.h"

#include "Quandrel.Core/Security/AesEncryptor.h"
#include "Quandrel.Core/Security/HmacSha256Helpers.h"

namespace Quandrel::Games {

namespace {

constexpr AesEncryptor Encryptor(100);

} // namespace

const std::string& EncryptedLocalStore::GetEncryptedName(const std::string& name) {
    std::string& encryptedName = encryptedNames[name];
    if (encryptedName.empty()) {
        encryptedName = HmacSha256Helpers::GetHexHash(cryptoKey, name);
    }
    return encryptedName;
}

void EncryptedLocalStore::Delete(const std::string& name) {
    if (Has(name)) {
        inner->Delete(GetEncryptedName(name));
        encryptedNames.erase(name);
    }
}

void EncryptedLocalStore::DeleteAll() {
    inner->DeleteAll();
}

std::optional<std::string> EncryptedLocalStore::Get(const std::string& name) {
    return inner->TryGet(GetEncryptedName(name)).transform([&](const std::string& stored) {
        return ToUTF8String(Encryptor.Decrypt(GetPassword(name), FromBase64String(stored)));
    });
}

bool EncryptedLocalStore::Has(const std::string& name) {
    return inner->Has(GetEncryptedName(name));
}

void EncryptedLocalStore::Set(const std::string& name, const std::string& value) {
    inner->Set(GetEncryptedName(name), ToBase64String(Encryptor.EncryptAllowingEmpty(GetPassword(name), ToUTF8Bytes(value))));
}

} // namespace Quandrel::Games
