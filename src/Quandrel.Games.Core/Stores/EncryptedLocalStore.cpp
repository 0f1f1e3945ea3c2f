#include "Quandrel.Games.Core/Stores/EncryptedLocalStore.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Security/AesEncryptor.h"
#include "Quandrel.Core/Security/HmacSha256Helpers.h"

#include <exception>
#include <ranges>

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

std::unordered_set<std::string> EncryptedLocalStore::KnownEncryptedNames() const {
    const auto names = encryptedNames | std::views::values;
    return {names.begin(), names.end()};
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

void EncryptedLocalStore::ReadAhead(const std::string& name) {
    if (!writer) {
        return;
    }
    const std::string& encryptedName = GetEncryptedName(name);
    const auto read = std::make_shared<std::promise<std::optional<std::string>>>();
    readAhead[encryptedName] = read->get_future().share();
    writer->Post([this, read, name, encryptedName] {
        try {
            read->set_value(Read(name, encryptedName));
        } catch (...) {
            read->set_exception(std::current_exception());
        }
    });
}

void EncryptedLocalStore::Delete(const std::string& name) {
    readAhead.erase(GetEncryptedName(name));
    if (!Has(name)) {
        return;
    }
    const std::string encryptedName = GetEncryptedName(name);
    encryptedNames.erase(name);
    if (!writer) {
        inner->Delete(encryptedName);
        return;
    }
    Post(encryptedName, {.IsDeletion = true}, [this, encryptedName] { inner->Delete(encryptedName); });
}

void EncryptedLocalStore::DeleteAll() {
    // The folder may hold files that others write, such as the profile, so it goes now, after every earlier change.
    Flush();
    readAhead.clear();
    inner->DeleteAll();
}

std::optional<std::string> EncryptedLocalStore::Get(const std::string& name) {
    const std::string& encryptedName = GetEncryptedName(name);
    if (auto entry = PendingEntry(encryptedName)) {
        if (entry->IsDeletion || entry->Value) {
            return std::move(entry->Value);
        }
        // The writer is still to make the text, which it has then written.
        Flush();
    }
    if (auto read = readAhead.extract(encryptedName)) {
        return read.mapped().get();
    }
    return Read(name, encryptedName);
}

std::optional<std::string> EncryptedLocalStore::Read(const std::string& name, const std::string& encryptedName) const {
    return inner->TryGet(encryptedName).transform([&](const std::string& stored) {
        return ToUTF8String(Encryptor.Decrypt(GetPassword(name), FromBase64String(stored)));
    });
}

bool EncryptedLocalStore::Has(const std::string& name) {
    const std::string& encryptedName = GetEncryptedName(name);
    if (const auto entry = PendingEntry(encryptedName)) {
        return !entry->IsDeletion;
    }
    return inner->Has(encryptedName);
}

void EncryptedLocalStore::Set(const std::string& name, const std::string& value) {
    const std::string& encryptedName = GetEncryptedName(name);
    readAhead.erase(encryptedName);
    if (!writer) {
        inner->Set(encryptedName, Encrypt(name, value));
        return;
    }
    Post(encryptedName, {.Value = value},
         [this, name, value, encryptedName] { inner->Set(encryptedName, Encrypt(name, value)); });
}

void EncryptedLocalStore::SetFrom(const std::string& name, std::function<std::string()> make) {
    if (!writer) {
        Set(name, make());
        return;
    }
    const std::string& encryptedName = GetEncryptedName(name);
    readAhead.erase(encryptedName);
    Post(encryptedName, {},
         [this, name, make = std::move(make), encryptedName] { inner->Set(encryptedName, Encrypt(name, make())); });
}

std::string EncryptedLocalStore::Encrypt(const std::string& name, const std::string& value) const {
    return ToBase64String(Encryptor.EncryptAllowingEmpty(GetPassword(name), ToUTF8Bytes(value)));
}

std::optional<EncryptedLocalStore::Pending> EncryptedLocalStore::PendingEntry(const std::string& encryptedName) {
    if (!writer) {
        return std::nullopt;
    }

    const std::lock_guard lock(pendingMutex);
    if (const auto found = pending.find(encryptedName); found != pending.end()) {
        return found->second;
    }
    return std::nullopt;
}

void EncryptedLocalStore::Post(const std::string& encryptedName, Pending entry, std::function<void()> change) {
    const std::lock_guard lock(pendingMutex);
    const std::uint64_t number = ++lastChange;
    entry.Change = number;
    pending[encryptedName] = std::move(entry);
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
