#pragma once

#include "Infrastructure/Storage/Local/ProfileFile.h"
#include "Infrastructure/Storage/Local/WorkerThreadSaver.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Threading/SerialWorker.h"

#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>

namespace Quandrel::Games::Vtx::Infrastructure {

/// The profile on this device: the file, written in the background. Every operation sees the saves that came before it,
/// and the end of its scope writes what is still waiting.
class FsUserProfileDtoStore final : public QdBase {
public:
    FsUserProfileDtoStore(const Ref<IScope>& scope, const StorageLocation& location);

    /// Null when there is no usable profile. Throws for a disk error, and UnsupportedUserProfileVersion.
    Ref<UserProfileDto> Load();

    /// The same, with the file read, decrypted and parsed on a thread of its own.
    Task<Ref<UserProfileDto>> LoadAsync();

    /// Reads, decrypts and parses the file on that thread now; the next Load takes that record, or its error, waiting for
    /// it if need be. Any other operation but Exists drops what was read.
    void ReadAhead();

    /// Sets aside the record that the last load gave, which the game cannot use, and loads the next in its place. Neither
    /// it nor any other that was refused is loaded again.
    Ref<UserProfileDto> Refuse();
    Task<Ref<UserProfileDto>> RefuseAsync();

    /// For a new player's start: moves what the data folder holds into the recovery folder, except the files named, which
    /// stay to be deleted. The profile's writer and reader use the folder too.
    void SetAsideData(const std::unordered_set<std::string>& readable);

    /// Queues the record; false when not even that was possible.
    bool Save(const Ref<IVersionedUserProfileDto>& dto);

    /// Writes the record now. When that fails it throws, the record is dropped and the old file stays.
    void Replace(const Ref<IVersionedUserProfileDto>& dto);

    /// Waits for one attempt at what is queued.
    void Flush() { threadedSaver.Flush(); }

    /// Deletes the profile, what is queued and every kept copy. When that fails it throws, and what was queued stays so.
    void Delete();
    bool Exists();

private:
    void OnDispose() override { threadedSaver.Stop(); }
    Ref<UserProfileDto> ReadFile();
    bool RefuseUnwritten();
    void DropReadAhead() { ahead.reset(); }

    /// The file's operations must not overlap, and the saver and the reader have threads of their own.
    template <class Operation>
    auto WithFile(Operation operation) {
        const std::lock_guard lock(fileMutex);
        return operation(file);
    }

    Ref<IQdLogger> logger;
    StorageLocation location;
    ProfileFile file;
    ProfileSearch search; ///< Guarded by the file's mutex.
    std::mutex fileMutex;
    WorkerThreadSaver threadedSaver;
    std::optional<std::shared_future<Ref<UserProfileDto>>> ahead; ///< On the calling thread.
    SerialWorker reader;                                          ///< Last, so that it has finished before the rest goes.
};

} // namespace Quandrel::Games::Vtx::Infrastructure
