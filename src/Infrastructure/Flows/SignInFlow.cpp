/*
 * Takes a player from provider sign-in to a cloud copy of the profile, or to a restored one when
 * the account already holds a profile and the player prefers that. Run drives the steps: sign-in,
 * backup and, on a conflict, the player's choice. The steps do not report the end themselves: they
 * hand back an Ending, a pointer to a callback, and Run makes that one call last. A run that
 * TryBegin refuses ends without a callback.
 */
#include "Infrastructure/Flows/SignInFlow.h"

#include "Quandrel.Core/Logging/QdLog.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

enum class Choice { Cloud, Local, Cancel };

Task<Choice> AskWhichProfileStays(ISignInCallbacks& callbacks, const UserProfileCreateSummary::ExistingSummary& existing) {
    const TaskCompletionSource<Choice> answer;
    // The inner lambda copies `answer`, since the player may reply long after this function has
    // returned. TrySetResult lets a second press pass without effect, so the first choice counts.
    const auto choosing = [&answer](Choice choice) { return [answer, choice] { answer.TrySetResult(choice); }; };
    callbacks.AccountAlreadyLinked(existing, choosing(Choice::Cloud), choosing(Choice::Local), choosing(Choice::Cancel));
    return answer.Task();
}

} // namespace

SignInFlow::SignInFlow(Services services) : RestoringSignInFlow(std::move(services), QdLog::GetForType<ISignInFlow>()) {}

// `callbacks` is taken by value because SignInWithApple and SignInWithGoogle do not wait for the
// end; the coroutine's own Ref keeps the object alive across the waits.
Task<> SignInFlow::Run(AuthProvider provider, Ref<ISignInCallbacks> callbacks) {
    if (!TryBegin()) {
        co_return;
    }

    Ending ending = nullptr;
    switch (co_await SignIn(provider)) {
    case SignInOutcome::SignedIn: ending = co_await BackupProfileAfterSignIn(callbacks); break;
    case SignInOutcome::Canceled: ending = &ISignInCallbacks::SignInCanceled; break;
    case SignInOutcome::Failed: ending = &ISignInCallbacks::SignInFailed; break;
    }

    Enter("SignInComplete");
    if (ending == Restored) {
        RestartRestored(*callbacks);
    } else {
        ((*callbacks).*ending)();
    }
}

Task<SignInFlow::Ending> SignInFlow::BackupProfileAfterSignIn(Ref<ISignInCallbacks> callbacks) {
    Enter("BackupProfileAfterSignIn");
    UserProfileCreateSummary summary;
    try {
        // Inside the try, so a failure to announce the backup also ends as BackupFailed.
        co_await callbacks->BackupStartedAsync();
        summary = co_await services.BackupService->CreateAsync();
    } catch (...) {
        logger->Error("Backup failed.", std::current_exception());
        co_return &ISignInCallbacks::BackupFailed;
    }

    if (summary.AlreadyExists()) {
        co_return co_await ResolveConflict(callbacks, *summary.Existing);
    }
    logger->Debug("Backup succeeded.");
    co_return &ISignInCallbacks::BackupSucceeded;
}

Task<SignInFlow::Ending> SignInFlow::ResolveConflict(Ref<ISignInCallbacks> callbacks,
                                                     UserProfileCreateSummary::ExistingSummary existing) {
    Enter("AccountAlreadyLinked");
    switch (co_await AskWhichProfileStays(*callbacks, existing)) {
    case Choice::Cloud: co_return co_await RestoreCloudProfile(callbacks);
    case Choice::Local: co_return co_await ContinueUsingLocalProfile(callbacks);
    case Choice::Cancel: break;
    }
    co_return CancelConflictResolution();
}

Task<SignInFlow::Ending> SignInFlow::RestoreCloudProfile(Ref<ISignInCallbacks> callbacks) {
    const std::exception_ptr failure = co_await Restore(callbacks);
    if (!failure) {
        co_return Restored;
    }

    // A profile of an unsupported version has a callback of its own and is not logged as an error.
    const bool needsUpdate = ExceptionAs<UnsupportedUserProfileVersion>(failure) != nullptr;
    if (!needsUpdate) {
        logger->Error("Restore failed.", failure);
    }
    services.Authenticator->ReauthenticationRequired();
    co_return needsUpdate ? &ISignInCallbacks::RestoreFailed_UpdateRequired : &ISignInCallbacks::RestoreFailed;
}

Task<SignInFlow::Ending> SignInFlow::ContinueUsingLocalProfile(Ref<ISignInCallbacks> callbacks) {
    Enter("ContinueUsingLocalProfile");
    try {
        // The callbacks hear of a start for the second time here, as BackupProfileAfterSignIn
        // announced the attempt that met the conflict.
        co_await callbacks->BackupStartedAsync();
        co_await services.BackupService->BackupAsync(true, true);
    } catch (...) {
        logger->Error("Backup failed.", std::current_exception());
        co_return &ISignInCallbacks::BackupFailed;
    }

    logger->Debug("Backup succeeded.");
    co_return &ISignInCallbacks::BackupSucceeded;
}

// The provider sign-in has already succeeded by now, so the authenticator is told before the flow
// ends with SignInCanceled, the same ending as a cancel at the provider.
SignInFlow::Ending SignInFlow::CancelConflictResolution() {
    Enter("CancelConflictResolution");
    logger->Debug("Reauthentication now required.");
    services.Authenticator->ReauthenticationRequired();
    return &ISignInCallbacks::SignInCanceled;
}

} // namespace Quandrel::Games::Vtx::Infrastructure
