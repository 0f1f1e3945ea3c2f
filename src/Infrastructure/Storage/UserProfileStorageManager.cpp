#include "Infrastructure/Storage/UserProfileStorageManager.h"

#include "Domain/Profile/UserProfile.h"
#include "Domain/Profile/UserProfileProvider.h"
#include "Infrastructure/Storage/Dtos/UserProfileDtoMigrator.h"
#include "Infrastructure/Storage/Dtos/UserProfileMapper.h"
#include "Infrastructure/Storage/Local/FsUserProfileDtoStore.h"
#include "Infrastructure/Storage/SupersededProfile.h"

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
    return Adopt(store->Load());
}

Task<Ref<UserProfile>> UserProfileStorageManager::ExecuteAsync() {
    co_return Adopt(co_await store->LoadAsync());
}

Ref<UserProfile> UserProfileStorageManager::Adopt(const Ref<UserProfileDto>& stored) {
    if (!stored) {
        return nullptr;
    }

    const Ref<UserProfile> profile = mapper->ToUserProfile(*migrator->Migrate(stored));
    provider->Store(profile);
    if (stored->ProfileVersion() != UserProfileDto_v16::Version) {
        profile->Save(true);
    }
    return profile;
}

void UserProfileStorageManager::Save(const Ref<UserProfile>& profile) {
    if (!superseded->Is(profile)) {
        store->Save(mapper->ToDto(*profile));
    }
}

void UserProfileStorageManager::Flush() {
    store->Flush();
}

void UserProfileStorageManager::Replace(const Ref<IVersionedUserProfileDto>& dto) {
    store->Replace(dto);
    superseded->Set(provider->TryGet());
}

void UserProfileStorageManager::Delete() {
    superseded->Set(provider->TryGet());
    store->Delete();
}

} // namespace Quandrel::Games::Vtx::Infrastructure
