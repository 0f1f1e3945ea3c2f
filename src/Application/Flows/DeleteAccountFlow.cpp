/*
 * Deletes an account in a fixed order: backup, provider link, sign-in, local data. Each stage
 * starts only when the one before it has succeeded, so a failure in the cloud leaves the device's
 * data untouched. Run drives the stages and is the only place that calls DeleteFailed.
 */
#include "Application/Flows/DeleteAccountFlow.h"

#include "Application/Messages/LifecycleMessages.h"
#include "Application/Messages/ProfileMessages.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Logging/TryOrLog.h"
#include "Quandrel.Core/Text/Enum.h"

#include <fmt/format.h>

#include <utility>

namespace Quandrel::Games::Vtx {

DeleteAccountFlow::DeleteAccountFlow(Ref<IAuthenticator> authenticator, Ref<IUserProfileBackupService> backupService,
                                     Ref<IMessageBus> messageBus, Action deleteLocalAccount)
    : AccountFlow(std::move(authenticator), std::move(backupService), std::move(messageBus),
                  QdLog::GetForType<DeleteAccountFlow>()),
      deleteLocalAccount(std::move(deleteLocalAccount)) {}

Task<> DeleteAccountFlow::Run(Ref<IDeleteAccountCallbacks> callbacks) {
    const AuthProvider provider = authenticator->AuthProvider();
    // Checked before TryBegin, so an unrecognised provider is reported without using up the flow's
    // single run.
    if (!IsDefined(provider)) {
        logger->Error(fmt::format("Unable to DeleteAccount. Unrecognised AuthProvider: '{}'", EnumName(provider)));
        callbacks->DeleteFailed();
        co_return;
    }
    // A further call ends without any callback, even when the first run failed, because the guard
    // is never reset.
    if (!TryBegin()) {
        co_return;
    }

    if (provider != AuthProvider::None && !co_await LeaveCloud(provider, callbacks)) {
        callbacks->DeleteFailed();
        co_return;
    }

    Enter("DeleteLocal");
    co_await callbacks->DeleteStartedAsync();
    if (!TryDeleteLocal()) {
        callbacks->DeleteFailed();
        co_return;
    }

    // The reset goes out before the screen is told, and the restart waits until the screen's
    // success task has finished.
    messageBus->Broadcast(UserProfileReset{});
    co_await callbacks->DeleteSucceededAsync();
    messageBus->Broadcast(RestartApp{});
}

Task<bool> DeleteAccountFlow::LeaveCloud(AuthProvider provider, Ref<IDeleteAccountCallbacks> callbacks) {
    Enter("DeleteBackup");
    co_await callbacks->DeleteStartedAsync();
    if (!co_await Attempt("Delete backup", DeleteBackup())) {
        co_return false;
    }

    Enter("SignOutAfterDeleteBackup");
    co_return co_await Attempt("Disconnect", UnlinkAndSignOut(provider));
}

// SignOut runs only after Unlink completes; if Unlink throws, the player stays signed in and
// Attempt answers false.
Task<> DeleteAccountFlow::UnlinkAndSignOut(AuthProvider provider) {
    co_await Unlink(provider);
    authenticator->SignOut();
}

bool DeleteAccountFlow::TryDeleteLocal() {
    return TryOrLog(logger, "Delete local failed.", [&] {
        deleteLocalAccount();
        return true;
    });
}

} // namespace Quandrel::Games::Vtx
