#pragma once

#include "Quandrel.Core/IO/ILocalStore.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Security/HmacSha256.h"
#include "Quandrel.Core/Threading/OrderedWriter.h"

#include <cstdint>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Quandrel::Games {

/// Hides the names and values of another store under a secret of the device. Get throws for a damaged entry.
/// It can encrypt and write in the background, in order; its own reads see every earlier write and deletion at once, except
/// that reading a text written by SetFrom waits for the writer, and then takes that text rather than decrypting it.
/// DeleteAll always waits for what is still to be written, and then empties the folder on the calling thread; when that fails,
/// what could not be written is kept as before.
/// An entry can be read and decrypted ahead on the writer's thread, so that the Get that needs it costs no key derivation.
/// A change that fails to be written is logged and kept, and its reads still see it; it is tried again with the next change or
/// flush, in either mode, until it is written or a later change replaces it.
class EncryptedLocalStore final : public ILocalStore {
public:
    EncryptedLocalStore(std::string cryptoKey, Ref<ILocalStore> inner)
        : cryptoKey(std::move(cryptoKey)), inner(std::move(inner)) {}

    /// Finishes what is still to be written.
    ~EncryptedLocalStore() override { WriteInBackground(false); }

    static std::string GetDebugName(const std::string& name, const std::string& encryptedName) {
        return "_" + name + "_" + encryptedName + ".txt";
    }

    /// The name of the entry in the inner store.
    const std::string& GetEncryptedName(const std::string& name);

    /// The names in the inner store of every entry that this store has been asked about, waiting for those being read ahead.
    std::unordered_set<std::string> KnownEncryptedNames() const;

    /// Off: writes what waits, then writes on the calling thread again, as a store that the system may end at any moment must.
    void WriteInBackground(bool inBackground);

    /// Tries again every change that failed, and waits until every earlier change has had its attempt. Whether all of them
    /// have reached the inner store.
    bool Flush();

    /// Reads and decrypts the entry on the writer's thread, after every earlier change and once the frame that asks for it has
    /// done its own work; the next Get of it takes that text, or its error, waiting for it if need be. A change to the entry
    /// meanwhile drops what was read. Without the writer it does nothing.
    void ReadAhead(const std::string& name) override;

    void Delete(const std::string& name) override;
    void DeleteAll() override;
    std::optional<std::string> Get(const std::string& name) override;
    bool Has(const std::string& name) override;
    void Set(const std::string& name, const std::string& value) override;
    /// In the background, the writer makes the text too, and keeps it for the next Get, which would otherwise decrypt it.
    void SetFrom(const std::string& name, std::function<std::string()> make) override;

private:
    /// A change that has not reached the inner store yet.
    struct Pending {
        std::uint64_t Change = 0;
        std::string Name; ///< The entry's own, which its password is made of.
        bool IsDeletion = false;
        std::optional<std::string> Value; ///< Absent for a deletion, or while the writer has still to make the text.
    };

    std::string GetPassword(const std::string& name) const { return cryptoKey + name; }
    std::string Encrypt(const std::string& name, const std::string& value) const;
    /// What the inner store holds, decrypted; on any thread.
    std::optional<std::string> Read(const std::string& name, const std::string& encryptedName) const;

    /// An entry read ahead: its name in the inner store, and what that holds or why it could not be read.
    struct ReadAheadEntry {
        std::string EncryptedName;
        std::optional<std::string> Value;
        std::exception_ptr Error;
    };
    /// Read, or why it could not be; on any thread.
    ReadAheadEntry ReadEntry(const std::string& name, const std::string& encryptedName);

    /// What was read ahead of the entry, once read; its name in the inner store is known from then on.
    const ReadAheadEntry& Taken(const std::string& name, const std::shared_future<ReadAheadEntry>& read);

    /// What has still to reach the inner store of the entry, if anything.
    std::optional<Pending> PendingEntry(const std::string& encryptedName);
    /// Keeps the change until it has been written, and has what failed before tried again; the change's number.
    std::uint64_t Keep(const std::string& encryptedName, Pending entry);
    /// Writes the entry's change of that number, unless a later change has replaced it; kept for the next attempt should it fail.
    void Write(const std::string& encryptedName, std::uint64_t change);
    /// Sets the text that the writer has made for the change of that number, unless a later change has replaced it.
    void Made(const std::string& encryptedName, std::uint64_t change, const std::string& text);
    /// Drops the change of that number, unless a later change has replaced it: it is not to be written.
    void Drop(const std::string& encryptedName, std::uint64_t change);
    /// Under the lock: the changes whose write failed, by their number, which count as failed no longer.
    std::vector<std::pair<std::string, std::uint64_t>> TakeFailed();
    /// Has every change whose write failed tried again.
    void RetryFailed();
    /// Has the change of that number written: by the writer, or else at once.
    void Attempt(const std::string& encryptedName, std::uint64_t change);

    std::string cryptoKey;
    Ref<ILocalStore> inner;
    /// Keyed as the first name is hashed, on the calling thread, which hashes every name but those read ahead.
    std::optional<HmacSha256> nameHashing;
    std::unordered_map<std::string, std::string> encryptedNames;
    std::unordered_map<std::string, std::shared_future<ReadAheadEntry>> readAhead; ///< By name.

    std::mutex pendingMutex;
    std::unordered_map<std::string, Pending> pending; ///< By encrypted name.
    std::unordered_set<std::string> failed;           ///< Of those pending, the ones whose last attempt failed.
    std::uint64_t lastChange = 0;
    bool writesInBackground = false;
    std::unique_ptr<OrderedWriter> writer; ///< Last, so that its thread ends before what its jobs use.
};

} // namespace Quandrel::Games
