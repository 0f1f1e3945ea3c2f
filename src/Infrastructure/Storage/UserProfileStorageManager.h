#pragma once

#include "Application/Storage/ProfileStorage.h"

namespace Quandrel::Games::Vtx {
class UserProfileProvider;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Infrastructure {

class FsUserProfileDtoStore;
class UserProfileDto;
class SupersededProfile;
class UserProfileDtoMigrator;
class UserProfileMapper;

/// Joins the live profile to the one on the device.
class UserProfileStorageManager final : public ILoadUserProfile {
public:
    UserProfileStorageManager(Ref<FsUserProfileDtoStore> store, Ref<UserProfileMapper> mapper, Ref<UserProfileProvider> provider,
                              Ref<UserProfileDtoMigrator> migrator, Ref<SupersededProfile> superseded);

    /// Loads the stored profile, converting an older one and asking for it to be saved. A record that cannot become a live
    /// profile is set aside like a damaged file, and the kept copies are tried in its place.
    Ref<UserProfile> Execute() override;

    /// Reads, decrypts and parses the file off the main thread, and converts and maps the record on it.
    Task<Ref<UserProfile>> ExecuteAsync() override;

    /// Queues the profile for writing, unless it has been superseded.
    void Save(const Ref<UserProfile>& profile);

    /// Waits for one attempt at writing what is queued.
    void Flush();

    // Both supersede the live profile; the game is expected to restart. A record that cannot be written, or a profile that
    // cannot be deleted, throws instead.
    void Replace(const Ref<IVersionedUserProfileDto>& dto);
    void Delete();

private:
    /// Null when the record cannot become a live profile.
    Ref<UserProfile> Adopt(const Ref<UserProfileDto>& stored);

    Ref<FsUserProfileDtoStore> store;
    Ref<UserProfileMapper> mapper;
    Ref<UserProfileProvider> provider;
    Ref<UserProfileDtoMigrator> migrator;
    Ref<SupersededProfile> superseded;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
