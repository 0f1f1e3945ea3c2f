#include "Quandrel.Games.Core/Stores/EncryptedLocalStore.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Security/AesEncryptor.h"
#include "Quandrel.Core/Security/HmacSha256Helpers.h"

#include <exception>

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

void EncryptedLocalStore::WriteInBackground(bool inBackground) {
    if (inBackground && !writer) {
        writer = std::make_unique<OrderedWriter>("LocalStoreWrite");
    } else if (!inBackground) {
        writer.reset();
    }
}

void EncryptedLocalStore::Flush() {
    if (writer) {
        writer->Flush();
    }
}

void EncryptedLocalStore::Delete(const std::string& name) {
    if (!Has(name)) {
        return;
    }
    const std::string encryptedName = GetEncryptedName(name);
    encryptedNames.erase(name);
    if (!writer) {
        inner->Delete(encryptedName);
        return;
    }
    Post(encryptedName, std::nullopt, [this, encryptedName] { inner->Delete(encryptedName); });
}

void EncryptedLocalStore::DeleteAll() {
    // The folder may hold files that others write, such as the profile, so it goes now, after every earlier change.
    Flush();
    inner->DeleteAll();
}

std::optional<std::string> EncryptedLocalStore::Get(const std::string& name) {
    const std::string& encryptedName = GetEncryptedName(name);
    if (auto value = PendingEntry(encryptedName)) {
        return std::move(*value);
    }
    return inner->TryGet(encryptedName).transform([&](const std::string& stored) {
        return ToUTF8String(Encryptor.Decrypt(GetPassword(name), FromBase64String(stored)));
    });
}

bool EncryptedLocalStore::Has(const std::string& name) {
    const std::string& encryptedName = GetEncryptedName(name);
    if (const auto value = PendingEntry(encryptedName)) {
        return value->has_value();
    }
    return inner->Has(encryptedName);
}

void EncryptedLocalStore::Set(const std::string& name, const std::string& value) {
    const std::string& encryptedName = GetEncryptedName(name);
    if (!writer) {
        inner->Set(encryptedName, Encrypt(name, value));
        return;
    }
    Post(encryptedName, value, [this, name, value, encryptedName] { inner->Set(encryptedName, Encrypt(name, value)); });
}

std::string EncryptedLocalStore::Encrypt(const std::string& name, const std::string& value) const {
    return ToBase64String(Encryptor.EncryptAllowingEmpty(GetPassword(name), ToUTF8Bytes(value)));
}

std::optional<std::optional<std::string>> EncryptedLocalStore::PendingEntry(const std::string& encryptedName) {
    if (!writer) {
        return std::nullopt;
    }

    const std::lock_guard lock(pendingMutex);
    if (const auto found = pending.find(encryptedName); found != pending.end()) {
        return found->second.Value;
    }
    return std::nullopt;
}

void EncryptedLocalStore::Post(const std::string& encryptedName, std::optional<std::string> value, std::function<void()> change) {
    const std::lock_guard lock(pendingMutex);
    const std::uint64_t number = ++lastChange;
    pending[encryptedName] = {.Change = number, .Value = std::move(value)};
    writer->Post([this, encryptedName, number, change = std::move(change)] {
        try {
            change();
        } catch (...) {
            QdLog::GetForTag("LocalStore")
                ->Error("Unable to write the local entry " + encryptedName + ".", std::current_exception());
        }

        const std::lock_guard done(pendingMutex);
        if (const auto found = pending.find(encryptedName); found != pending.end() && found->second.Change == number) {
            pending.erase(found);
        }
    });
}

} // namespace Quandrel::Games
