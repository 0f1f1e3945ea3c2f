#pragma once

#include "Infrastructure/Storage/Local/ProfileFile.h"
#include "Infrastructure/Storage/Local/WorkerThreadSaver.h"
#include "Quandrel.Core/Lifetime/QdBase.h"

namespace Quandrel::Games::Vtx::Infrastructure {

/// The profile on this device: the file, written in the background. Every operation sees the saves that came before it,
/// and the end of its scope writes what is still waiting.
class FsUserProfileDtoStore final : public QdBase {
public:
    FsUserProfileDtoStore(const Ref<IScope>& scope, const StorageLocation& location);

    /// Null when there is no usable profile. Throws for a disk error, and UnsupportedUserProfileVersion.
    Ref<UserProfileDto> Load();

    /// Queues the record; false when not even that was possible.
    bool Save(const Ref<IVersionedUserProfileDto>& dto);

    /// Writes the record now. When that fails it throws, the record is dropped and the old file stays.
    void Replace(const Ref<IVersionedUserProfileDto>& dto);

    /// Waits for one attempt at what is queued.
    void Flush() { threadedSaver.Flush(); }

    /// Deletes the profile, what is queued and every kept copy.
    void Delete();
    bool Exists();

private:
    void OnDispose() override { threadedSaver.Stop(); }

    Ref<IQdLogger> logger;
    ProfileFile file;
    WorkerThreadSaver threadedSaver;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
