/*
 * Wires the storage objects into the container as singletons. One encrypted store does the reading
 * and writing of local entries, and ILocalStore is a cache in front of it; the profile has a file
 * store of its own, with a manager above it that ties it to the live profile. The backup service
 * shares the mapper and the superseded mark with that manager. Entries that are needed early get a
 * read-ahead registered beside their store, for the launch or for the session's start. The
 * factories resolve what they need only when they run.
 */
#include "Infrastructure/Storage/StorageModule.h"

#include "Application/Services/ActivityMonitoringService.h"
#include "Application/Storage/EntryReadAhead.h"
#include "Domain.Static/Repos/AchievementRepo.h"
#include "Domain/Profile/ProfileServices.h"
#include "Domain/Profile/UserProfileProvider.h"
#include "Infrastructure/Storage/Dtos/UserProfileDtoMigrator.h"
#include "Infrastructure/Storage/Dtos/UserProfileMapper.h"
#include "Infrastructure/Storage/HistoricLeaderboardsStorage.h"
#include "Infrastructure/Storage/Local/FsUserProfileDtoStore.h"
#include "Infrastructure/Storage/LocalStarLeagueStorageManager.h"
#include "Infrastructure/Storage/NotificationStore.h"
#include "Infrastructure/Storage/Remote/RetryingHandler.h"
#include "Infrastructure/Storage/Remote/UserProfileBackupService.h"
#include "Infrastructure/Storage/SupersededProfile.h"
#include "Infrastructure/Storage/UserProfileStorageService.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core/Stores/CachingLocalStore.h"
#include "Quandrel.Games.Core/Stores/EncryptedLocalStore.h"
#include "Quandrel.Games.Core/Stores/FileLocalStore.h"
#include "Quandrel.Games.Core/Stores/ScopedStoreFactory.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

namespace fs = std::filesystem;

// Shared by the notification store and its read-ahead, which must name the same scope, or the
// read-ahead would fetch an entry that the store does not read.
constexpr auto NotificationScope = "INotificationService";

/// Offers one method of a service as one of the application's single-operation interfaces.
template <class Interface, class Service, auto Method, class Result, class... Arguments>
class Operation final : public Interface {
public:
    explicit Operation(Ref<Service> service) : service(std::move(service)) {}

    // The method is a template argument, so each pairing of interface and method is a type of its
    // own. Result and Arguments have to match the interface's Execute; what the method returns
    // need only convert to Result.
    Result Execute(Arguments... arguments) override { return ((*service).*Method)(arguments...); }

private:
    Ref<Service> service;
};

// The container builds the adapter and passes it the Service singleton, so an operation works on
// the same object as those who resolve the service directly.
template <class Interface, class Service, auto Method, class Result, class... Arguments>
void RegisterOperation(ContainerBuilder& builder) {
    builder.RegisterSingleton<Operation<Interface, Service, Method, Result, Arguments...>, Interface>();
}

/// For a new player's start: the entries that the game has read or written go, and whatever else the data folder holds, which
/// it could not read, goes into the recovery folder.
class LocalDataSetAside final : public ISetAsideLocalData {
public:
    LocalDataSetAside(Ref<EncryptedLocalStore> entries, Ref<FsUserProfileDtoStore> profile, Ref<ILocalStore> cached)
        : entries(std::move(entries)), profile(std::move(profile)), cached(std::move(cached)) {}

    void Execute() override {
        // A start that cannot keep the files throws before it deletes anything.
        entries->Flush();
        // The known names tell the profile store which files are the game's own entries. Those are
        // left for the deletion below, and the unreadable rest is kept for recovery.
        profile->SetAsideData(entries->KnownEncryptedNames());
        // Deleting through the cache, not through the encrypted store beneath it, lets the cache
        // drop its values together with the stored ones.
        cached->DeleteAll();
    }

private:
    Ref<EncryptedLocalStore> entries;
    Ref<FsUserProfileDtoStore> profile;
    Ref<ILocalStore> cached;
};

// The encrypted store, the profile store and the star league's file path all take their location
// from here, so they agree on the folder. DeviceInfo and RuntimeConfig must be resolvable by the
// time the first of them is made.
StorageLocation LocationIn(Container& container, const fs::path& root) {
    return {root, container.Resolve<DeviceInfo>()->DeviceId, container.Resolve<RuntimeConfig>()->Settings().PasswordSuffix};
}

Ref<ILocalNameValueStore> ScopedStore(Container& container, const std::string& scope) {
    return container.Resolve<IScopedLocalNameValueStoreFactory>()->Create(scope);
}

void RegisterLocalStores(ContainerBuilder& builder, const fs::path& root) {
    // The root is copied into the factory because the parameter refers to a member of the module,
    // which need not live until the factory runs.
    builder.RegisterSingleton<EncryptedLocalStore>([root](Container& container) {
        const StorageLocation location = LocationIn(container, root);
        QdLog::Debug("Local storage path: " + location.DataPath().string());
        const auto store = Make<EncryptedLocalStore>(location.DeviceId, Make<FileLocalStore>(location.DataPath()));
        // Background writing is the normal state. UserProfileStorageService turns it off when the
        // game pauses or quits, and on again when it resumes.
        store->WriteInBackground(true);
        return store;
    });
    // Wraps the same EncryptedLocalStore singleton that others resolve directly. The historic
    // leaderboards and the star league do so and bypass this cache.
    builder.RegisterSingleton<ILocalStore>(
        [](Container& container) { return Make<CachingLocalStore>(container.Resolve<EncryptedLocalStore>()); });
    builder.RegisterSingleton<ScopedLocalNameValueStoreFactory, IScopedLocalNameValueStoreFactory>();
    // Resolves the profile store, which is registered only in the next step. That works because
    // the factory runs on demand, not during registration.
    builder.RegisterSingleton<ISetAsideLocalData>([](Container& container) -> Ref<ISetAsideLocalData> {
        return Make<LocalDataSetAside>(container.Resolve<EncryptedLocalStore>(), container.Resolve<FsUserProfileDtoStore>(),
                                       container.Resolve<ILocalStore>());
    });
}

void RegisterProfileStorage(ContainerBuilder& builder, const fs::path& root) {
    using Manager = UserProfileStorageManager;
    using Store = FsUserProfileDtoStore;
    using Record = Ref<IVersionedUserProfileDto>;

    builder.RegisterSingleton<Store>(
        [root](Container& container) { return Make<Store>(&container, LocationIn(container, root)); });
    builder.RegisterSingleton<UserProfileDtoMigrator>(
        [](Container& container) { return Make<UserProfileDtoMigrator>(container.Resolve<RuntimeConfig>()->Version()); });
    builder.RegisterSingleton<UserProfileMapper>([](Container& container) {
        return Make<UserProfileMapper>(container.Resolve<ProfileServices>(), container.Resolve<AchievementRepo>(),
                                       container.Resolve<RuntimeConfig>()->Version());
    });
    // Has to be a single object: the storage manager marks the live profile in it, and both the
    // manager and the backup service are given it. With separate instances, a mark set by one
    // would be unknown to the other.
    builder.RegisterSingleton<SupersededProfile>();
    // Registered under its own type as well, because the storage service and the operations below
    // need more of it than loading.
    builder.RegisterSingleton<Manager, Manager, ILoadUserProfile>();
    builder.RegisterSingleton<UserProfileStorageService, IUserProfileStorageService>();

    // Reading the record and testing for it leave the live profile alone, so these two go straight
    // to the file store.
    RegisterOperation<ILoadUserProfileDto, Store, &Store::Load, Record>(builder);
    RegisterOperation<ITestUserProfileDtoExistence, Store, &Store::Exists, bool>(builder);
    // Replacing and deleting go through the manager, which also marks the live profile as
    // superseded. Calling the store directly would let the next save of that profile undo the
    // change. Manager::Save is no substitute here, as it takes a live profile and not a record.
    RegisterOperation<ISaveUserProfileDto, Manager, &Manager::Replace, void, const Record&>(builder);
    RegisterOperation<IDeleteUserProfileDto, Manager, &Manager::Delete, void>(builder);
}

void RegisterSideStores(ContainerBuilder& builder, const fs::path& root) {
    // The time active that the last session kept, which the start adds to the profile.
    builder.RegisterSingleton<EntryReadAhead, IReadAheadAtSessionStart>([](Container& container) {
        // Scope and key are borrowed from the service that reads the entry, so the two cannot
        // drift apart.
        return Make<EntryReadAhead>(ScopedStore(container, ActivityMonitoringService::StoreScope),
                                    ActivityMonitoringService::StoreKey);
    });
    builder.RegisterSingleton<IHistoricLeaderboardsStorage>(
        [](Container& container) { return Make<HistoricLeaderboardsStorage>(container.Resolve<EncryptedLocalStore>()); });
    builder.RegisterSingleton<INotificationStore>(
        [](Container& container) { return Make<NotificationStore>(ScopedStore(container, NotificationScope)); });
    // The services' start reads the notifications that the player has not yet seen.
    builder.RegisterSingleton<EntryReadAhead, IReadAheadAtLaunch>([](Container& container) {
        return Make<EntryReadAhead>(ScopedStore(container, NotificationScope), NotificationStore::StoreName);
    });

    // One singleton serves both interfaces, so what is read ahead at the session's start is held
    // by the same object that later loads the league.
    builder.RegisterSingleton<LocalStarLeagueStorageManager, ILoadLocalStarLeague, IReadAheadAtSessionStart>(
        [root](Container& container) {
            const StorageLocation location = LocationIn(container, root);
            const auto store = container.Resolve<EncryptedLocalStore>();
            // The store keeps the entry under its encrypted name, so the plain key would not lead
            // to the file on disk.
            const fs::path file = location.DataPath() / store->GetEncryptedName(LocalStarLeagueStorageManager::KEY);
            return Make<LocalStarLeagueStorageManager>(store, container.Resolve<LocalStarLeagueFactory>(),
                                                       container.Resolve<IMessageBus>(), [location, file, store] {
                                                           // Queued writes are finished first; otherwise one
                                                           // could still be under way for the file while it is
                                                           // being moved.
                                                           store->Flush();
                                                           location.Recovery().SetAside(file, "damaged");
                                                       });
        });
}

void RegisterCloudBackup(ContainerBuilder& builder) {
    using Service = Remote::UserProfileBackupService;

    builder.RegisterSingleton<Service, Service, IUserProfileBackupService, IUserProfileBackupStatusProvider>(
        [](Container& container) {
            // The service and its client share this store, so the time of the last backup, the
            // status and the request count lie in one scope. The read-aheads below name that scope
            // again.
            const auto store = ScopedStore(container, Service::StoreScope);
            const auto client =
                Make<Remote::BackupClient>(container.Resolve<IHttpHandler>(), container.Resolve<IIdTokenProvider>(), store,
                                           container.Resolve<RuntimeConfig>());
            // Only the store and the client are passed by hand, as they are made for this service
            // alone; the container supplies the constructor's other seven arguments.
            return container.Create<Service>(store, client);
        });
    // The session's first save asks when the last backup was.
    builder.RegisterSingleton<EntryReadAhead, IReadAheadAtSessionStart>([](Container& container) {
        return Make<EntryReadAhead>(ScopedStore(container, Service::StoreScope), Service::LastBackupKey);
    });
    // Its first request is numbered from the stored number.
    builder.RegisterSingleton<EntryReadAhead, IReadAheadAtSessionStart>([](Container& container) {
        return Make<EntryReadAhead>(ScopedStore(container, Service::StoreScope), Remote::RetryingHandler::RequestCountKey);
    });
    // Its start reads where the backups stand.
    builder.RegisterSingleton<EntryReadAhead, IReadAheadAtLaunch>([](Container& container) {
        return Make<EntryReadAhead>(ScopedStore(container, Service::StoreScope), Service::StatusKey);
    });
}

} // namespace

void StorageModule::Load(ContainerBuilder& builder) const {
    RegisterLocalStores(builder, PersistentDataPath);
    RegisterProfileStorage(builder, PersistentDataPath);
    RegisterSideStores(builder, PersistentDataPath);
    RegisterCloudBackup(builder);
}

} // namespace Quandrel::Games::Vtx::Infrastructure
