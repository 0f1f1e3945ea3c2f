/*
 * Deletes the backup, unlinks the provider, reports success and asks for a restart, in that order.
 * The first step to fail calls DisconnectFailed and ends the run.
 */
#include "Application/Flows/DisconnectFlow.h"

#include "Application/Messages/LifecycleMessages.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <utility>

namespace Quandrel::Games::Vtx {

DisconnectFlow::DisconnectFlow(Ref<IAuthenticator> authenticator, Ref<IUserProfileBackupService> backupService,
                               Ref<IMessageBus> messageBus)
    : AccountFlow(std::move(authenticator), std::move(backupService), std::move(messageBus),
                  QdLog::GetForType<DisconnectFlow>()) {}

Task<> DisconnectFlow::Run(AuthProvider provider, Ref<IDisconnectCallbacks> callbacks) {
    // One guard serves both providers: after a Google attempt, an Apple call on the same object
    // returns without a callback.
    if (!TryBegin()) {
        co_return;
    }

    // The cloud copy goes first: deleting it needs the sign-in.
    Enter("DeleteBackup");
    co_await callbacks->DisconnectStartedAsync();
    if (!co_await Attempt("Delete", DeleteBackup())) {
        callbacks->DisconnectFailed();
        co_return;
    }

    Enter("DisconnectAfterDelete");
    if (!co_await Attempt("Disconnect", Unlink(provider))) {
        callbacks->DisconnectFailed();
        co_return;
    }

    callbacks->DisconnectSucceeded();
    // No UserProfileReset goes out, since the local profile stays in use.
    messageBus->Broadcast(RestartApp{});
}

} // namespace Quandrel::Games::Vtx
