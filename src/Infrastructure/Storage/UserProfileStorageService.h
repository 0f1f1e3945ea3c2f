#pragma once

#include "Application/Services/RunningService.h"
#include "Infrastructure/Storage/UserProfileStorageManager.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"
#include "Quandrel.Games.Core/Stores/EncryptedLocalStore.h"

#include <utility>

namespace Quandrel::Games::Vtx {
struct SaveUserProfileRequested;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Infrastructure {

/// Turns all the save requests of a frame into one save at its end, and saves at once when the game pauses or quits.
/// The local store, too, writes at once while the game is paused and after it has quit.
class UserProfileStorageService final : public IUserProfileStorageService {
public:
    UserProfileStorageService(Ref<IMessageBus> messageBus, Ref<UserProfileStorageManager> storage,
                              Ref<EncryptedLocalStore> localStore)
        : messageBus(std::move(messageBus)), storage(std::move(storage)), localStore(std::move(localStore)) {}

    void Start(const Ref<IScope>& scope) override;

private:
    void OnSaveRequested(const SaveUserProfileRequested& request);
    void DoSave();
    void OnResumed();
    void SaveAndWait();

    Ref<IMessageBus> messageBus;
    Ref<UserProfileStorageManager> storage;
    Ref<EncryptedLocalStore> localStore;
    Ref<UserProfile> pendingUserProfile;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
