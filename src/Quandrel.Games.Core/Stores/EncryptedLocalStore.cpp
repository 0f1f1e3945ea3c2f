#include "Quandrel.Games.Core/Stores/EncryptedLocalStore.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Security/AesEncryptor.h"
#include "Quandrel.Core/Security/HmacSha256Helpers.h"

#include <exception>
#include <ranges>
#include <utility>
#include <vector>

namespace Quandrel::Games {

namespace {

constexpr AesEncryptor Encryptor(100);

void LogFailure(const std::string& encryptedName) {
    QdLog::GetForTag("LocalStore")->Error("Unable to write the local entry " + encryptedName + ".", std::current_exception());
}

} // namespace

const std::string& EncryptedLocalStore::GetEncryptedName(const std::string& name) {
    std::string& encryptedName = encryptedNames[name];
    if (encryptedName.empty()) {
        if (!nameHashing) {
            nameHashing.emplace(ToUTF8Bytes(cryptoKey));
        }
        encryptedName = nameHashing->HexHash(name);
    }
    return encryptedName;
}

std::unordered_set<std::string> EncryptedLocalStore::KnownEncryptedNames() const {
    if (writer) {
        writer->HandOver(); // what is read ahead or made waits for the frame's end
    }
    const auto hashed = encryptedNames | std::views::values;
    std::unordered_set<std::string> names(hashed.begin(), hashed.end());
    for (const auto& read : readAhead | std::views::values) {
        if (const std::string& name = read.get().EncryptedName; !name.empty()) {
            names.insert(name);
        }
    }
    return names;
}

void EncryptedLocalStore::WriteInBackground(bool inBackground) {
    if (!inBackground) {
        Flush();
    } else if (!writer) {
        // Kept while the store writes on the calling thread, so that writing in the background again, as the game comes
        // back from each pause, starts no thread.
        writer = std::make_unique<OrderedWriter>("LocalStoreWrite");
    }
    writesInBackground = inBackground;
}

bool EncryptedLocalStore::Flush() {
    RetryFailed();
    if (writer) {
        writer->Flush();
    }
    const std::lock_guard lock(pendingMutex);
    return failed.empty();
}

void EncryptedLocalStore::ReadAhead(const std::string& name) {
    if (!writesInBackground) {
        return;
    }
    // The name is hashed there too: early in the launch the first hash looks up the algorithm, which costs more than a key.
    // Decrypting beside the frame that asks for it would only slow that frame: it begins at the frame's end, as a write does.
    const auto read = std::make_shared<std::promise<ReadAheadEntry>>();
    readAhead[name] = read->get_future().share();
    writer->PostAfterFrame([this, read, name] {
        ReadAheadEntry entry;
        try {
            entry = ReadEntry(name, HmacSha256Helpers::GetHexHash(cryptoKey, name));
        } catch (...) {
            entry.Error = std::current_exception();
        }
        read->set_value(std::move(entry));
    });
}

void EncryptedLocalStore::Delete(const std::string& name) {
    readAhead.erase(name);
    if (!Has(name)) {
        return;
    }
    const std::string encryptedName = GetEncryptedName(name);
    encryptedNames.erase(name);
    Attempt(encryptedName, Keep(encryptedName, {.Name = name, .IsDeletion = true}));
}

void EncryptedLocalStore::DeleteAll() {
    // The folder may hold files that others write, such as the profile, so it goes now, after every earlier change.
    Flush();
    // What was read ahead stays among the entries asked about, as every other does.
    for (const auto& [name, read] : readAhead) {
        Taken(name, read);
    }
    readAhead.clear();
    inner->DeleteAll();
    // What could not be written goes with the rest, but waits still should the folder stay.
    const std::lock_guard lock(pendingMutex);
    pending.clear();
    failed.clear();
}

std::optional<std::string> EncryptedLocalStore::Get(const std::string& name) {
    // What was read ahead saw every earlier change, and a later one dropped it; its name need not be hashed here either.
    if (const auto read = readAhead.extract(name)) {
        const ReadAheadEntry& entry = Taken(name, read.mapped());
        if (entry.Error) {
            std::rethrow_exception(entry.Error);
        }
        return entry.Value;
    }
    const std::string& encryptedName = GetEncryptedName(name);
    auto entry = PendingEntry(encryptedName);
    if (entry && !entry->IsDeletion && !entry->Value) {
        // The writer is still to make the text, which it has then written, or kept if it could not.
        Flush();
        entry = PendingEntry(encryptedName);
    }
    if (entry && (entry->IsDeletion || entry->Value)) {
        return std::move(entry->Value);
    }
    return Read(name, encryptedName);
}

std::optional<std::string> EncryptedLocalStore::Read(const std::string& name, const std::string& encryptedName) const {
    return inner->TryGet(encryptedName).transform([&](const std::string& stored) {
        return ToUTF8String(Encryptor.Decrypt(GetPassword(name), FromBase64String(stored)));
    });
}

EncryptedLocalStore::ReadAheadEntry EncryptedLocalStore::ReadEntry(const std::string& name, const std::string& encryptedName) {
    ReadAheadEntry entry{.EncryptedName = encryptedName};
    // A change that could not be written is newer than what the inner store holds.
    if (auto kept = PendingEntry(encryptedName); kept && (kept->IsDeletion || kept->Value)) {
        entry.Value = std::move(kept->Value);
        return entry;
    }
    try {
        entry.Value = Read(name, encryptedName);
    } catch (...) {
        entry.Error = std::current_exception();
    }
    return entry;
}

bool EncryptedLocalStore::Has(const std::string& name) {
    // A change still to be written answers at once, rather than waiting for the text that the writer keeps of it.
    if (const auto known = encryptedNames.find(name); known != encryptedNames.end() && !known->second.empty()) {
        if (const auto entry = PendingEntry(known->second)) {
            return !entry->IsDeletion;
        }
    }
    if (const auto read = readAhead.find(name); read != readAhead.end()) {
        // One that could not be read is there all the same, and Get throws.
        const ReadAheadEntry& entry = Taken(name, read->second);
        return entry.Value.has_value() || entry.Error;
    }
    const std::string& encryptedName = GetEncryptedName(name);
    if (const auto entry = PendingEntry(encryptedName)) {
        return !entry->IsDeletion;
    }
    return inner->Has(encryptedName);
}

void EncryptedLocalStore::Set(const std::string& name, const std::string& value) {
    const std::string& encryptedName = GetEncryptedName(name);
    readAhead.erase(name);
    Attempt(encryptedName, Keep(encryptedName, {.Name = name, .Value = value}));
}

void EncryptedLocalStore::SetFrom(const std::string& name, std::function<std::string()> make) {
    if (!writesInBackground) {
        Set(name, make());
        return;
    }
    const std::string& encryptedName = GetEncryptedName(name);
    // The next Get takes the text as written or kept to be written, as it would an entry read ahead, rather than decrypting
    // it again; where the text cannot be made, what the entry still holds.
    const auto written = std::make_shared<std::promise<ReadAheadEntry>>();
    readAhead[name] = written->get_future().share();
    const std::uint64_t change = Keep(encryptedName, {.Name = name});
    writer->PostAfterFrame([this, name, make = std::move(make), encryptedName, change, written] {
        std::string text;
        try {
            text = make();
        } catch (...) {
            LogFailure(encryptedName);
            Drop(encryptedName, change);
            written->set_value(ReadEntry(name, encryptedName));
            return;
        }
        Made(encryptedName, change, text);
        Write(encryptedName, change);
        written->set_value({.EncryptedName = encryptedName, .Value = std::move(text)});
    });
}

std::string EncryptedLocalStore::Encrypt(const std::string& name, const std::string& value) const {
    return ToBase64String(Encryptor.EncryptAllowingEmpty(GetPassword(name), ToUTF8Bytes(value)));
}

const EncryptedLocalStore::ReadAheadEntry& EncryptedLocalStore::Taken(const std::string& name,
                                                                      const std::shared_future<ReadAheadEntry>& read) {
    if (writer) {
        writer->HandOver(); // a text still to be made may wait for the frame's end
    }
    const ReadAheadEntry& entry = read.get();
    if (std::string& known = encryptedNames[name]; known.empty()) {
        known = entry.EncryptedName;
    }
    return entry;
}

std::optional<EncryptedLocalStore::Pending> EncryptedLocalStore::PendingEntry(const std::string& encryptedName) {
    const std::lock_guard lock(pendingMutex);
    if (const auto found = pending.find(encryptedName); found != pending.end()) {
        return found->second;
    }
    return std::nullopt;
}

std::uint64_t EncryptedLocalStore::Keep(const std::string& encryptedName, Pending entry) {
    std::vector<std::pair<std::string, std::uint64_t>> due;
    std::uint64_t change = 0;
    {
        const std::lock_guard lock(pendingMutex);
        due = TakeFailed();
        change = entry.Change = ++lastChange;
        pending[encryptedName] = std::move(entry);
    }
    for (const auto& [failedName, failedChange] : due) {
        Attempt(failedName, failedChange);
    }
    return change;
}

void EncryptedLocalStore::Write(const std::string& encryptedName, std::uint64_t change) {
    std::optional<Pending> entry;
    {
        const std::lock_guard lock(pendingMutex);
        if (const auto found = pending.find(encryptedName); found != pending.end() && found->second.Change == change) {
            entry = found->second;
        }
    }
    if (!entry) {
        return;
    }

    bool isWritten = false;
    try {
        if (entry->IsDeletion) {
            inner->Delete(encryptedName);
        } else {
            inner->Set(encryptedName, Encrypt(entry->Name, entry->Value.value()));
        }
        isWritten = true;
    } catch (...) {
        LogFailure(encryptedName);
    }

    const std::lock_guard lock(pendingMutex);
    if (const auto found = pending.find(encryptedName); found != pending.end() && found->second.Change == change) {
        if (isWritten) {
            pending.erase(found);
        } else {
            failed.insert(encryptedName);
        }
    }
}

void EncryptedLocalStore::Made(const std::string& encryptedName, std::uint64_t change, const std::string& text) {
    const std::lock_guard lock(pendingMutex);
    if (const auto found = pending.find(encryptedName); found != pending.end() && found->second.Change == change) {
        found->second.Value = text;
    }
}

void EncryptedLocalStore::Drop(const std::string& encryptedName, std::uint64_t change) {
    const std::lock_guard lock(pendingMutex);
    if (const auto found = pending.find(encryptedName); found != pending.end() && found->second.Change == change) {
        pending.erase(found);
    }
}

std::vector<std::pair<std::string, std::uint64_t>> EncryptedLocalStore::TakeFailed() {
    std::vector<std::pair<std::string, std::uint64_t>> due;
    due.reserve(failed.size());
    for (const std::string& encryptedName : failed) {
        due.emplace_back(encryptedName, pending.at(encryptedName).Change);
    }
    failed.clear();
    return due;
}

void EncryptedLocalStore::RetryFailed() {
    std::vector<std::pair<std::string, std::uint64_t>> due;
    {
        const std::lock_guard lock(pendingMutex);
        due = TakeFailed();
    }
    for (const auto& [encryptedName, change] : due) {
        Attempt(encryptedName, change);
    }
}

void EncryptedLocalStore::Attempt(const std::string& encryptedName, std::uint64_t change) {
    if (!writesInBackground) {
        Write(encryptedName, change);
        return;
    }
    // Nobody waits for a change but by flushing: encrypting and writing it begin once the frame has done its own work.
    writer->PostAfterFrame([this, encryptedName, change] { Write(encryptedName, change); });
}

} // namespace Quandrel::Games
