/*
 * Loads go from the file store through the migrator and the mapper to the provider, which then
 * holds the live profile; saves go back through the mapper. A restore or a deletion changes the
 * file first and then marks the live profile, and Save checks that mark.
 */
#include "Infrastructure/Storage/UserProfileStorageManager.h"

#include "Domain/Profile/UserProfile.h"
#include "Domain/Profile/UserProfileProvider.h"
#include "Infrastructure/Storage/Dtos/UserProfileDtoMigrator.h"
#include "Infrastructure/Storage/Dtos/UserProfileMapper.h"
#include "Infrastructure/Storage/Local/FsUserProfileDtoStore.h"
#include "Infrastructure/Storage/SupersededProfile.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

UserProfileStorageManager::UserProfileStorageManager(Ref<FsUserProfileDtoStore> store, Ref<UserProfileMapper> mapper,
                                                     Ref<UserProfileProvider> provider, Ref<UserProfileDtoMigrator> migrator,
                                                     Ref<SupersededProfile> superseded)
    : store(std::move(store)),
      mapper(std::move(mapper)),
      provider(std::move(provider)),
      migrator(std::move(migrator)),
      superseded(std::move(superseded)) {}

Ref<UserProfile> UserProfileStorageManager::Execute() {
    // Refuse rejects the record just tried and yields the next kept copy, so the loop ends with
    // the first usable one, or with null when none is left.
    for (Ref<UserProfileDto> stored = store->Load(); stored; stored = store->Refuse()) {
        if (const Ref<UserProfile> profile = Adopt(stored)) {
            return profile;
        }
    }
    return nullptr;
}

Task<Ref<UserProfile>> UserProfileStorageManager::ExecuteAsync() {
    for (Ref<UserProfileDto> stored = co_await store->LoadAsync(); stored; stored = co_await store->RefuseAsync()) {
        if (const Ref<UserProfile> profile = Adopt(stored)) {
            co_return profile;
        }
    }
    co_return nullptr;
}

Ref<UserProfile> UserProfileStorageManager::Adopt(const Ref<UserProfileDto>& stored) {
    Ref<UserProfile> profile;
    try {
        profile = mapper->ToUserProfile(*migrator->Migrate(stored));
    } catch (const UnsupportedUserProfileVersion&) {
        // Must not count as damage: returning null would make the caller refuse a sound profile
        // that only a newer build can read.
        throw;
    } catch (const std::exception&) {
        // As unusable as a file that does not decrypt; the conversion or the mapping has logged why.
        QdLog::GetForTag(ProfileFile::LogTag)->Warning("The UserProfile cannot be used. Trying its kept copies.");
        return nullptr;
    }

    provider->Store(profile);
    // Tests the record as it was stored, since the migrated one is already current. Without the
    // save, an old file would be converted again at each load.
    if (stored->ProfileVersion() != UserProfileDto_v16::Version) {
        profile->Save(true);
    }
    return profile;
}

void UserProfileStorageManager::Save(const Ref<UserProfile>& profile) {
    // Compares identity, not content, so a different profile object is saved as usual.
    if (!superseded->Is(profile)) {
        store->Save(mapper->ToDto(*profile));
    }
}

void UserProfileStorageManager::Flush() {
    store->Flush();
}

void UserProfileStorageManager::Replace(const Ref<IVersionedUserProfileDto>& dto) {
    store->Replace(dto);
    // Comes after the write, because a Replace that throws must leave the live profile able to
    // save.
    superseded->Set(provider->TryGet());
}

void UserProfileStorageManager::Delete() {
    store->Delete();
    // Only once it is gone: a profile that could not be deleted goes on saving.
    superseded->Set(provider->TryGet());
}

} // namespace Quandrel::Games::Vtx::Infrastructure
