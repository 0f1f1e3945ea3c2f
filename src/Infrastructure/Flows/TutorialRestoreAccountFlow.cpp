/*
 * Signs a returning player in and restores the cloud profile, reporting the result straight to the
 * callbacks. A successful restore leads to a restart; after a failed one the provider is
 * disconnected first, and the callback that fits the cause comes last. A run that TryBegin refuses
 * ends without a callback.
 */
#include "Infrastructure/Flows/TutorialRestoreAccountFlow.h"

#include "Quandrel.Core/Logging/QdLog.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

TutorialRestoreAccountFlow::TutorialRestoreAccountFlow(Services services)
    : RestoringSignInFlow(std::move(services), QdLog::GetForType<ITutorialRestoreAccountFlow>()) {}

Task<> TutorialRestoreAccountFlow::Run(AuthProvider provider, Ref<Callbacks> callbacks) {
    if (!TryBegin()) {
        co_return;
    }

    switch (co_await SignIn(provider)) {
    case SignInOutcome::SignedIn: co_await RestoreCloudProfile(callbacks); break;
    case SignInOutcome::Canceled: callbacks->SignInCanceled(); break;
    case SignInOutcome::Failed: callbacks->SignInFailed(); break;
    }
}

Task<> TutorialRestoreAccountFlow::RestoreCloudProfile(Ref<Callbacks> callbacks) {
    const std::exception_ptr failure = co_await Restore(callbacks);
    if (!failure) {
        RestartRestored(*callbacks);
        co_return;
    }

    // Awaited before the callbacks below, so that the link to the provider is dealt with by the
    // time the player hears of the failure.
    co_await DisconnectFromProviderAsync();
    if (ExceptionAs<UserProfileNotFoundException>(failure) != nullptr) {
        callbacks->RestoreFailed_UserProfileNotFound();
    } else if (ExceptionAs<UnsupportedUserProfileVersion>(failure) != nullptr) {
        callbacks->RestoreFailed_UpdateRequired();
    } else {
        logger->Error("Restore failed.", failure);
        callbacks->RestoreFailed();
    }
}

Task<> TutorialRestoreAccountFlow::DisconnectFromProviderAsync() {
    logger->Debug("Disconnecting from the provider.");
    try {
        co_await services.Authenticator->DisconnectFromProviderAsync();
    } catch (...) {
        logger->Error("Unable to disconnect from the provider.", std::current_exception());
        // The fallback when the provider cannot be disconnected. The error stops here, so
        // RestoreCloudProfile still reaches its callback.
        services.Authenticator->SignOut();
    }
}

} // namespace Quandrel::Games::Vtx::Infrastructure
