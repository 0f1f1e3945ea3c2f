#pragma once

#include "Quandrel.Core/IO/ILocalStore.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Threading/OrderedWriter.h"

#include <cstdint>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace Quandrel::Games {

/// Hides the names and values of another store under a secret of the device. Get throws for a damaged entry.
/// It can encrypt and write in the background, in order; its own reads see every earlier write and deletion at once, except
/// that reading a text written by SetFrom waits for the writer, and then takes that text rather than decrypting it.
/// DeleteAll always waits for what is still to be written, and then empties the folder on the calling thread.
/// An entry can be read and decrypted ahead on the writer's thread, so that the Get that needs it costs no key derivation.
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

    /// Waits until every earlier change has reached the inner store.
    void Flush();

    /// Reads and decrypts the entry on the writer's thread, after every earlier change; the next Get of it takes that
    /// text, or its error, waiting for it if need be. A change to the entry meanwhile drops what was read. Without the
    /// writer it does nothing.
    void ReadAhead(const std::string& name) override;

    void Delete(const std::string& name) override;
    void DeleteAll() override;
    std::optional<std::string> Get(const std::string& name) override;
    bool Has(const std::string& name) override;
    void Set(const std::string& name, const std::string& value) override;
    /// In the background, the writer makes the text too, and keeps it for the next Get, which would otherwise decrypt it.
    void SetFrom(const std::string& name, std::function<std::string()> make) override;

private:
    /// A change that the writer has not made yet.
    struct Pending {
        std::uint64_t Change = 0;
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
    ReadAheadEntry ReadEntry(const std::string& name, const std::string& encryptedName) const;

    /// What was read ahead of the entry, once read; its name in the inner store is known from then on.
    const ReadAheadEntry& Taken(const std::string& name, const std::shared_future<ReadAheadEntry>& read);

    /// What the writer has still to do to the entry, if anything.
    std::optional<Pending> PendingEntry(const std::string& encryptedName);
    void Post(const std::string& encryptedName, Pending entry, std::function<void()> change);

    std::string cryptoKey;
    Ref<ILocalStore> inner;
    std::unordered_map<std::string, std::string> encryptedNames;
    std::unordered_map<std::string, std::shared_future<ReadAheadEntry>> readAhead; ///< By name.

    std::mutex pendingMutex;
    std::unordered_map<std::string, Pending> pending; ///< By encrypted name.
    std::uint64_t lastChange = 0;
    std::unique_ptr<OrderedWriter> writer; ///< Last, so that its thread ends before what its jobs use.
};

} // namespace Quandrel::Games
