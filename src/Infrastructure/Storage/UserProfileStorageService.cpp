/*
 * Collects save requests during a frame and hands the newest profile to the storage manager on the
 * late tick. Pausing and the end of the scope take a blocking path instead, which saves and then
 * waits for the write.
 */
#include "Infrastructure/Storage/UserProfileStorageService.h"

#include "Application/Messages/LifecycleMessages.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Games.Core/Messaging/FrameMessages.h"

namespace Quandrel::Games::Vtx::Infrastructure {

void UserProfileStorageService::Start(const Ref<IScope>& scope) {
    messageBus->SubscribeTo<SaveUserProfileRequested>(scope, {this, &UserProfileStorageService::OnSaveRequested});
    messageBus->SubscribeTo<LateFrameTick>(scope, {this, &UserProfileStorageService::DoSave});

    // The system may end a paused game without another word.
    messageBus->SubscribeTo<AppPaused>(scope, {this, &UserProfileStorageService::SaveAndWait});
    messageBus->SubscribeTo<AppResumed>(scope, {this, &UserProfileStorageService::OnResumed});
    scope->Join(Action(Bind(this, &UserProfileStorageService::SaveAndWait)));
}

void UserProfileStorageService::OnSaveRequested(const SaveUserProfileRequested& request) {
    pendingUserProfile = request.UserProfile;
}

void UserProfileStorageService::DoSave() {
    // Emptying the field first means that a frame without a request saves nothing, and that a
    // pause after the tick does not save twice.
    if (const auto profile = std::exchange(pendingUserProfile, nullptr)) {
        storage->Save(profile);
    }
}

void UserProfileStorageService::OnResumed() {
    localStore->WriteInBackground(true);
}

void UserProfileStorageService::SaveAndWait() {
    // Switched before the save, so that nothing from here on is left to a background write that
    // may never run.
    localStore->WriteInBackground(false);
    DoSave();
    storage->Flush();
}

} // namespace Quandrel::Games::Vtx::Infrastructure
