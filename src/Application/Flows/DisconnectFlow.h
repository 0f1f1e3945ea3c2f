#pragma once

#include "Application/Flows/AccountFlow.h"
#include "Application/Services/IUserProfileBackupService.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"
#include "Quandrel.Games.Core/Security/AuthMessages.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

namespace Quandrel::Games::Vtx {

/// How a disconnection reports to its screen.
class IDisconnectCallbacks : public virtual Object {
public:
    virtual void DisconnectFailed() = 0;
    virtual Task<> DisconnectStartedAsync() = 0;
    virtual void DisconnectSucceeded() = 0;
};

/// Deletes the cloud copy, unlinks the sign-in provider and restarts the game. The device keeps its profile.
class DisconnectFlow final : public AccountFlow {
public:
    DisconnectFlow(Ref<IAuthenticator> authenticator, Ref<IUserProfileBackupService> backupService, Ref<IMessageBus> messageBus);

    void SignOutFromApple(const Ref<IDisconnectCallbacks>& callbacks) { Run(AuthProvider::Apple, callbacks).SurfaceErrors(); }
    void SignOutFromGoogle(const Ref<IDisconnectCallbacks>& callbacks) { Run(AuthProvider::Google, callbacks).SurfaceErrors(); }

private:
    Task<> Run(AuthProvider provider, Ref<IDisconnectCallbacks> callbacks);
};

using IDisconnectFlow = DisconnectFlow;

} // namespace Quandrel::Games::Vtx
