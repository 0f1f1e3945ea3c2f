#pragma once

#include "Application/Flows/AccountFlow.h"
#include "Application/Services/IUserProfileBackupService.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"
#include "Quandrel.Games.Core/Security/AuthMessages.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

namespace Quandrel::Games::Vtx {

/// How the deletion of an account reports to its screen.
class IDeleteAccountCallbacks : public virtual Object {
public:
    virtual void DeleteFailed() = 0;

    /// Called before the cloud copy is deleted, and again before the device's data is.
    virtual Task<> DeleteStartedAsync() = 0;
    virtual Task<> DeleteSucceededAsync() = 0;
};

/// Deletes a signed-in player's cloud copy and sign-in, then everything on the device, and restarts as a new player.
class DeleteAccountFlow final : public AccountFlow {
public:
    DeleteAccountFlow(Ref<IAuthenticator> authenticator, Ref<IUserProfileBackupService> backupService,
                      Ref<IMessageBus> messageBus, Action deleteLocalAccount);

    void DeleteAccount(const Ref<IDeleteAccountCallbacks>& callbacks) { Run(callbacks).SurfaceErrors(); }

private:
    Task<> Run(Ref<IDeleteAccountCallbacks> callbacks);
    Task<bool> LeaveCloud(AuthProvider provider, Ref<IDeleteAccountCallbacks> callbacks);
    Task<> UnlinkAndSignOut(AuthProvider provider);
    bool TryDeleteLocal();

    Action deleteLocalAccount;
};

using IDeleteAccountFlow = DeleteAccountFlow;

} // namespace Quandrel::Games::Vtx
