/*
 * Carries out the shared steps of signing in and of replacing the local profile with the cloud
 * copy. SignIn and Restore turn exceptions from those steps into results for the flow to branch
 * on. RestartRestored belongs after a Restore that gave null, since it announces the new profile
 * and asks for the restart.
 */
#include "Infrastructure/Flows/RestoringSignInFlow.h"

#include "Application/Messages/LifecycleMessages.h"
#include "Application/Messages/ProfileMessages.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Text/Format.h"

namespace Quandrel::Games::Vtx::Infrastructure {

RestoringSignInFlow::RestoringSignInFlow(Services services, Ref<IQdLogger> logger)
    : services(std::move(services)), logger(std::move(logger)) {
    Enter("Initial");
}

void RestoringSignInFlow::Enter(std::string_view state) {
    logger->Debug(Format("Entered: {0}", state));
}

Task<RestoringSignInFlow::SignInOutcome> RestoringSignInFlow::SignIn(AuthProvider provider) {
    const bool isApple = provider == AuthProvider::Apple;
    Enter(Format("SignInWith{0}", provider));
    try {
        co_await (isApple ? services.Authenticator->SignInWithAppleAsync() : services.Authenticator->SignInWithGoogleAsync());
        co_return SignInOutcome::SignedIn;
    } catch (const OperationCanceledException&) {
        // Caught apart from other exceptions, so that a player who backs out is not logged as an
        // error.
        logger->Debug(isApple ? "Sign in cancelled." : "Sigin in cancelled.");
        co_return SignInOutcome::Canceled;
    } catch (...) {
        logger->Error("Sign in failed.", std::current_exception());
        co_return SignInOutcome::Failed;
    }
}

// Takes the callbacks as a Ref by value, so they live on while the coroutine is suspended.
Task<std::exception_ptr> RestoringSignInFlow::Restore(Ref<IRestoringSignInCallbacks> callbacks) {
    Enter("RestoreCloudProfile");
    try {
        co_await callbacks->RestoreStartedAsync();
        const UserProfileRestoreSummary summary = co_await services.BackupService->RestoreAsync();

        const auto latest = services.Migrator->Migrate(summary.UserProfileDto);
        services.Mapper->ToUserProfile(*latest); // A record that gives no profile must not be stored.
        // Saving comes last, so a failure in an earlier step leaves the stored profile alone.
        services.SaveUserProfileDto->Execute(latest);
    } catch (...) {
        co_return std::current_exception();
    }

    logger->Debug("Restore succeeded.");
    co_return nullptr;
}

void RestoringSignInFlow::RestartRestored(IRestoringSignInCallbacks& callbacks) {
    services.MessageBus->Broadcast(UserProfileReset{});
    callbacks.RestoreSucceeded();
    // Sent last, once the reset has been broadcast and the callback told of the success.
    services.MessageBus->Broadcast(RestartApp{});
}

} // namespace Quandrel::Games::Vtx::Infrastructure
