/*
 * Moves the player between signed out, guest and registered, and announces it over the message
 * bus. The current user is asked of the authentication service each time, so the status is
 * derived, not stored; the reauthentication flag is kept in the local store. Guests come from a
 * single attempt or a retry loop, whose running tasks are shared by their callers. A provider
 * sign-in stops that loop, gets a credential and then signs in, links or reauthenticates. The user
 * and the flag must change before the status message goes out, since it reads both. Get refuses a
 * token while the flag is set.
 */
#include "Infrastructure/Security/PlatformAuthenticator.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Core/Text/Strings.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

constexpr TimeSpan FirstRetryDelay = QdTime::Ms(500);
constexpr TimeSpan LongestRetryDelay = QdTime::Ms(10'000);

bool IsRunning(const Task<>& task) {
    return task && !task.IsCompleted();
}

// These refusals would meet every further attempt too, so RetrySignInAsGuest gives up on them; the
// others are retried.
bool IsFatal(AuthError error) {
    return error == AuthError::UserDisabled || error == AuthError::InvalidApiKey || error == AuthError::AppNotAuthorized;
}

// Anything but Apple maps to Google, so None must be turned away before;
// DisconnectFromProviderAsync does that.
std::string ProviderIdOf(AuthProvider provider) {
    return std::string(provider == AuthProvider::Apple ? SignInProviders::Apple : SignInProviders::Google);
}

/// The arguments for the exception that is being handled.
Args CurrentErrorArgs() {
    // Needs a running catch block: outside one, current_exception gives null.
    const std::exception_ptr exception = std::current_exception();
    if (const auto* refusal = ExceptionAs<AuthServiceException>(exception)) {
        return {Arg::Enum("auth_error", refusal->Error), Arg::Int("error_code", refusal->ErrorCode()), Arg::Exception(exception)};
    }
    return {Arg::Exception(exception)};
}

} // namespace

PlatformAuthenticator::PlatformAuthenticator(Ref<IQdPlatformAuth> platformAuth, Ref<ISignInWithApple> signInWithApple,
                                             Ref<ISignInWithGoogle> signInWithGoogle, Ref<IMessageBus> messageBus,
                                             Ref<ILocalNameValueStore> localStore)
    : platformAuth(std::move(platformAuth)),
      signInWithApple(std::move(signInWithApple)),
      signInWithGoogle(std::move(signInWithGoogle)),
      messageBus(std::move(messageBus)),
      localStore(std::move(localStore)),
      logger(QdLog::GetForType<PlatformAuthenticator>()) {}

AuthProvider PlatformAuthenticator::AuthProvider() const {
    try {
        if (const auto user = platformAuth->CurrentUser()) {
            return ProviderOf(*user);
        }
        logger->Info("There is no current user.");
    } catch (...) {
        LogException("Unable to determine the AuthProvider.");
    }
    // No user and a failed lookup both end here. A signed-in user whose provider cannot be read
    // therefore counts as a guest.
    return AuthProvider::None;
}

AuthProvider PlatformAuthenticator::ProviderOf(const IQdPlatformUser& user) const {
    std::vector<QdUserInfo> entries = user.ProviderData();
    if (user.IsAnonymous() || entries.empty()) {
        return AuthProvider::None;
    }

    // The service lists itself among the providers, so a Google user has two entries here and one
    // afterwards.
    std::erase_if(entries,
                  [](const QdUserInfo& entry) { return EqualsIgnoringCase(entry.ProviderId, SignInProviders::AuthService); });
    if (entries.empty()) {
        logger->Error("No provider remained after dropping the authentication service's own entry.");
        return AuthProvider::None;
    }
    if (entries.size() > 1) {
        logger->Error(Format("Filtered provider data has length of {0}. Expected length 1 since we only allow sign in with a "
                             "single provider. Returning the first provider.",
                             entries.size()));
    }

    const std::string& id = entries.front().ProviderId;
    if (id == SignInProviders::Apple) {
        return AuthProvider::Apple;
    }
    // An id other than these two gives None, which makes Status report a guest.
    return id == SignInProviders::Google ? AuthProvider::Google : AuthProvider::None;
}

bool PlatformAuthenticator::IsAuthenticated() const {
    return static_cast<bool>(platformAuth->CurrentUser());
}

AuthStatus PlatformAuthenticator::Status() const {
    if (!IsAuthenticated()) {
        return AuthStatus::None;
    }
    return IsRegistered() ? AuthStatus::Registered : AuthStatus::Guest;
}

std::string PlatformAuthenticator::UserId() const {
    const auto user = platformAuth->CurrentUser();
    return user ? user->UserId() : "";
}

bool PlatformAuthenticator::IsReauthenticationRequired() const {
    return localStore->GetBool(ReauthenticationKey);
}

void PlatformAuthenticator::SetReauthenticationRequired(bool required) {
    localStore->SetBool(ReauthenticationKey, required);
}

void PlatformAuthenticator::OnAuthStatusChanged() {
    messageBus->Broadcast(UserAuthStatusChanged{UserId(), Status(), AuthProvider(), IsReauthenticationRequired()});
}

Task<> PlatformAuthenticator::SignInAnonymouslyAsync() {
    logger->Info("Signing in anonymously.");
    // Callers that arrive during an attempt get the same task, so two guests are not created. A
    // failed task counts as completed, so the next call tries again.
    if (IsRunning(signInAnonymouslyTask)) {
        logger->Info("Anonymous sign-in already in progress. Please wait.");
    } else {
        signInAnonymouslyTask = IsAuthenticated() ? Task<>::CompletedTask() : SignInAsGuest();
    }
    return signInAnonymouslyTask;
}

Task<> PlatformAuthenticator::SignInAsGuest() {
    Ref<IQdPlatformUser> guest;
    try {
        guest = co_await platformAuth->SignInAnonymouslyAsync();
    } catch (const AuthServiceException& refusal) {
        // Being offline is expected, so it is logged without the exception; it is still rethrown,
        // and the retry loop waits and tries again.
        if (refusal.Error == AuthError::NetworkRequestFailed) {
            logger->Info("Unable to sign-in anonymously. Device is offline.");
        } else {
            LogException(Format("Anonymous sign-in failed with error '{0}' ({1}).", refusal.Error, refusal.ErrorCode()));
        }
        throw;
    } catch (const OperationCanceledException&) {
        // Nobody asked for it to stop, so to the callers this is a failure.
        LogException("Unable to sign-in anonymously.");
        throw QdException("Unknown error.", std::current_exception());
    } catch (...) {
        LogException("Unable to sign-in anonymously.");
        throw;
    }

    // Clears a demand left by an earlier user before the messages go out, since the status message
    // carries the flag.
    SetReauthenticationRequired(false);
    messageBus->Broadcast(UserSignedIn{guest ? guest->UserId() : "", AuthProvider::None});
    OnAuthStatusChanged();
}

Task<> PlatformAuthenticator::SignInAnonymously_UntilSuccessful() {
    logger->Info("Attempting to sign-in anonymously until successful.");
    if (IsRunning(signInAnonymouslyLoopTask)) {
        logger->Info("Anonymous sign-in loop already in progress. Please wait.");
    } else if (IsAuthenticated()) {
        return Task<>::CompletedTask();
    } else {
        // Each loop gets a fresh token source, as a cancelled one stays cancelled.
        signInAnonymouslyLoopTask = RetrySignInAsGuest(signInAnonymouslyLoopCts.emplace().Token());
    }
    return signInAnonymouslyLoopTask;
}

Task<> PlatformAuthenticator::RetrySignInAsGuest(CancellationToken token) {
    // The delay doubles up to the limit: 500, 1000, 2000, 4000, 8000 and then 10000 ms each time,
    // since 16000 is cut.
    for (TimeSpan delay = FirstRetryDelay;; delay = std::min(delay + delay, LongestRetryDelay)) {
        token.ThrowIfCancellationRequested();
        try {
            // Shares an attempt that is already running and completes at once if a user has signed
            // in meanwhile.
            co_await SignInAnonymouslyAsync();
            co_return;
        } catch (const AuthServiceException& refusal) {
            // Only service refusals are retried; any other exception leaves the loop at once.
            if (IsFatal(refusal.Error)) {
                LogException(Format("Fatal error {0} ({1}). Stopping sign-in loop.", refusal.Error, refusal.ErrorCode()));
                throw;
            }
        }

        logger->Info(Format("Anonymous sign-in failed. Retrying in {0}ms.", static_cast<int>(delay.TotalMilliseconds())));
        // The wait stands outside the handler because co_await is not allowed in one; the token
        // lets a stop request cut it short.
        co_await Task<>::Delay(delay, token);
    }
}

void PlatformAuthenticator::StopSignInAnonymouslyLoop() {
    try {
        // Taking the source out of the member leaves a second stop nothing to cancel. An attempt
        // under way runs on, as only the wait and the check before each attempt look at the token.
        if (const auto loop = std::exchange(signInAnonymouslyLoopCts, std::nullopt)) {
            loop->Cancel();
        }
        logger->Info("Anonymous sign-in retry loop stopped by request.");
    } catch (...) {
        LogException("Unable to stop sign-in retry loop.");
    }
}

Task<> PlatformAuthenticator::SignInWith(Games::AuthProvider provider) {
    try {
        // The loop goes first: otherwise it could sign in a new guest while the player is in the
        // provider's dialogue.
        StopSignInAnonymouslyLoop();
        const Task<AuthCredential> dialogue =
            provider == AuthProvider::Apple ? signInWithApple->SignInAsync() : signInWithGoogle->SignInAsync();
        const AuthCredential credential = co_await dialogue;
        logger->Info(Format("{0} user signed in.", provider));

        co_await SignIn_Common(credential, provider);
        // One status message serves all three paths. It also goes out after a failed
        // reauthentication, which does not throw but sets the flag.
        OnAuthStatusChanged();
    } catch (...) {
        LogException(Format("Unable to SignInWith{0}Async.", provider));
        throw;
    }
}

// Chooses one of three paths and returns its task: with no user the credential signs one in, a
// guest is linked, and a registered user is only reauthenticated.
Task<> PlatformAuthenticator::SignIn_Common(AuthCredential credential, Games::AuthProvider provider) {
    const auto user = platformAuth->CurrentUser();
    if (!user) {
        SetReauthenticationRequired(false);
        logger->Info("There is no current user. Signing in with the provider's credential.");
        return SwitchUser(std::move(credential), provider, "Unable to SignIn_Unauthenticated.");
    }
    return IsGuest() ? LinkProviderToGuest(user, std::move(credential), provider) : Reauthenticate(user, std::move(credential));
}

Task<> PlatformAuthenticator::SwitchUser(AuthCredential credential, Games::AuthProvider provider, std::string failure) {
    try {
        co_await platformAuth->SignInWithCredentialAsync(credential);
        // Sent after the sign-in, since UserId() must give the new user.
        messageBus->Broadcast(UserSignedIn{UserId(), provider});
    } catch (...) {
        LogException(failure);
        throw;
    }
}

Task<> PlatformAuthenticator::LinkProviderToGuest(Ref<IQdPlatformUser> guest, AuthCredential credential,
                                                  Games::AuthProvider provider) {
    logger->Info(Format("Linking the provider's credential to the current guest account '{0}'.", guest->UserId()));
    SetReauthenticationRequired(false);

    try {
        co_await guest->LinkWithCredentialAsync(credential);
        // The guest remains the same user with the provider added, so UserSignedIn is not sent.
        co_return;
    } catch (const AccountLinkException& conflict) {
        logger->Info("Unable to link to the guest account. Trying the updated credential.");
        if (!conflict.UpdatedCredential) {
            logger->Warning("The updated credential is missing.");
        } else if (conflict.UpdatedCredential->IdToken.empty()) {
            logger->Info("The updated credential is invalid.");
        } else {
            credential = *conflict.UpdatedCredential;
        }
    } catch (...) {
        LogException("Unable to link the provider to the current account.");
    }

    // Reached after any failure to link, not only a conflict. The sign-in waits until here because
    // co_await cannot stand in a handler; when it succeeds, the provider's user replaces the
    // guest.
    logger->Info("Signing in after failing to link.");
    co_await SwitchUser(credential, provider, "Unable to sign in after failing to link.");
}

Task<> PlatformAuthenticator::Reauthenticate(Ref<IQdPlatformUser> user, AuthCredential credential) {
    try {
        co_await user->ReauthenticateAsync(credential);
        SetReauthenticationRequired(false);
    } catch (...) {
        LogException("Unable to reauthenticate user.");
        // Not rethrown: the player stays signed in, but Get refuses tokens until the flag is
        // cleared.
        SetReauthenticationRequired(true);
    }
}

Task<> PlatformAuthenticator::DisconnectFromProviderAsync() {
    logger->Info("Disconnecting from Provider.");
    const Games::AuthProvider provider = AuthProvider();
    if (provider == AuthProvider::None) {
        logger->Info(Format("Unable to disconnect from Provider: {0}.", provider));
        return Task<>::CompletedTask();
    }
    return DisconnectFrom(provider);
}

Task<> PlatformAuthenticator::DisconnectFrom(Games::AuthProvider provider) {
    logger->Info(Format("Disconnecting from {0}.", provider));
    const auto user = platformAuth->CurrentUser();
    if (!user) {
        const std::string message = Format("Unable to disconnect from {0}. There is no signed-in user.", provider);
        logger->Error(message);
        throw QdInvalidOperationException(message);
    }

    try {
        provider == AuthProvider::Apple ? signInWithApple->SignOut() : signInWithGoogle->SignOut();
        logger->Info(Format("Signed out from {0}.", provider));
        co_await user->UnlinkAsync(ProviderIdOf(provider));

        // A guest has no way to sign in again, and would be refused every token.
        SetReauthenticationRequired(false);
        // The user stays signed in after the unlinking, so this reports a change of status, not a
        // sign-out.
        OnAuthStatusChanged();
    } catch (...) {
        LogException(Format("Unable to DisconnectFrom{0}Async.", provider));
        throw;
    }
}

void PlatformAuthenticator::SignOut() {
    try {
        if (!IsAuthenticated()) {
            logger->Info("Unable to sign out. There is no signed-in user.");
            return;
        }

        platformAuth->SignOut();
        SetReauthenticationRequired(false);
        // Both messages follow the sign-out, so the status one carries an empty id and the status
        // None.
        messageBus->Broadcast(UserSignedOut{});
        OnAuthStatusChanged();
    } catch (...) {
        LogException("Unable to sign the user out.");
    }
}

void PlatformAuthenticator::ReauthenticationRequired() {
    logger->Info("Reauthentication required.");
    SetReauthenticationRequired(true);
    // The flag is set first, so a handler that asks for a token is refused already. Games:: is
    // needed because the method hides the message type of the same name.
    messageBus->Broadcast(Games::ReauthenticationRequired{AuthProvider()});
    OnAuthStatusChanged();
}

Task<std::string> PlatformAuthenticator::Get() {
    const auto user = platformAuth->CurrentUser();
    if (!user) {
        // Reported through a faulted task, so a caller that awaits handles it as any other
        // failure.
        return Task<std::string>::FromException(
            UserNotSignedInException("Unable to IIdTokenProvider.Get. The user is not signed in."));
    }
    if (IsReauthenticationRequired()) {
        return Task<std::string>::FromException(ReauthenticationRequiredException());
    }

    try {
        return user->TokenAsync(forceTokenRefresh);
    } catch (const AuthServiceException& refusal) {
        Args args = CurrentErrorArgs();
        args.push_back(Arg::String("inner_exception", refusal.InnerException() ? MessageOf(refusal.InnerException()) : "-"));
        logger->Error("Unable to get the identity token.", args);
        throw;
    } catch (...) {
        LogException("Unable to get the identity token.");
        throw;
    }
}

void PlatformAuthenticator::LogException(std::string_view message) const {
    logger->Error(message, CurrentErrorArgs());
}

} // namespace Quandrel::Games::Vtx::Infrastructure
