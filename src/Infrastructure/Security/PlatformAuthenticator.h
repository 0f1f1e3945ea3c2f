/*
 * Declares the class that signs the player in and also hands out identity tokens, so both
 * interfaces share one user and one reauthentication flag. The provider methods are thin entries
 * to private coroutines, which run on this object, so it must outlive their tasks. Besides its
 * collaborators it holds only the tasks and token source of guest sign-ins and the token refresh
 * switch.
 */
#pragma once

#include "Infrastructure/Security/PlatformAuth.h"
#include "Quandrel.Core/Async/Cancellation.h"
#include "Quandrel.Core/IO/ILocalNameValueStore.h"
#include "Quandrel.Core/Logging/IQdLogger.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"
#include "Quandrel.Games.Core/Security/Authentication.h"
#include "Quandrel.Games.Core/Security/SignInProviders.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx::Infrastructure {

/// The game's sign-in. Every player starts as a guest; a provider's account is linked to the guest or, when it belongs to
/// another user already, takes the guest's place.
class PlatformAuthenticator final : public IAuthenticator, public IIdTokenProvider {
public:
    static constexpr auto StoreScope = "PlatformAuthenticator";
    /// Whether the player must sign in again, which the backup's start asks.
    static constexpr auto ReauthenticationKey = "reauthentication_required";

    PlatformAuthenticator(Ref<IQdPlatformAuth> platformAuth, Ref<ISignInWithApple> signInWithApple,
                          Ref<ISignInWithGoogle> signInWithGoogle, Ref<IMessageBus> messageBus,
                          Ref<ILocalNameValueStore> localStore);

    // Inside the class this method hides the enum of the same name, so the type is written
    // Games::AuthProvider. Before :: the compiler ignores functions, so AuthProvider::Apple still
    // names the enum.
    Games::AuthProvider AuthProvider() const override;
    bool IsAuthenticated() const override;
    // False also when nobody is signed in, so it is not the opposite of IsRegistered.
    bool IsGuest() const { return Status() == AuthStatus::Guest; }
    bool IsReauthenticationRequired() const override;
    bool IsRegistered() const override { return AuthProvider() != AuthProvider::None; }
    AuthStatus Status() const;
    std::string UserId() const override;

    Task<> SignInAnonymouslyAsync() override;
    Task<> SignInAnonymously_UntilSuccessful() override;
    Task<> SignInWithAppleAsync() override { return SignInWith(AuthProvider::Apple); }
    Task<> SignInWithGoogleAsync() override { return SignInWith(AuthProvider::Google); }
    Task<> DisconnectFromAppleAsync() override { return DisconnectFrom(AuthProvider::Apple); }
    Task<> DisconnectFromGoogleAsync() override { return DisconnectFrom(AuthProvider::Google); }
    Task<> DisconnectFromProviderAsync() override;
    void ReauthenticationRequired() override;
    void SignOut() override;

    // Takes effect at the next Get, and later token requests carry it too.
    void ForceRefresh() override { forceTokenRefresh = true; }
    void ReportInvalid() override { ReauthenticationRequired(); }
    Task<std::string> Get() override;

private:
    Games::AuthProvider ProviderOf(const IQdPlatformUser& user) const;
    void SetReauthenticationRequired(bool required);
    void OnAuthStatusChanged();

    Task<> SignInAsGuest();
    Task<> RetrySignInAsGuest(CancellationToken token);
    void StopSignInAnonymouslyLoop();

    Task<> SignInWith(Games::AuthProvider provider);
    Task<> SignIn_Common(AuthCredential credential, Games::AuthProvider provider);
    // Coroutine parameters are taken by value, because references could dangle while the call is
    // suspended.
    Task<> SwitchUser(AuthCredential credential, Games::AuthProvider provider, std::string failure);
    Task<> LinkProviderToGuest(Ref<IQdPlatformUser> guest, AuthCredential credential, Games::AuthProvider provider);
    Task<> Reauthenticate(Ref<IQdPlatformUser> user, AuthCredential credential);
    Task<> DisconnectFrom(Games::AuthProvider provider);

    /// Logs the exception that is being handled.
    void LogException(std::string_view message) const;

    Ref<IQdPlatformAuth> platformAuth;
    Ref<ISignInWithApple> signInWithApple;
    Ref<ISignInWithGoogle> signInWithGoogle;
    Ref<IMessageBus> messageBus;
    Ref<ILocalNameValueStore> localStore;
    Ref<IQdLogger> logger;

    bool forceTokenRefresh = false;
    // Both tasks are empty until first used and stay here after they end, so test them with
    // IsRunning.
    Task<> signInAnonymouslyTask;
    Task<> signInAnonymouslyLoopTask;
    // Set when a loop starts and emptied by a stop; a loop that ends by itself leaves it in place.
    std::optional<CancellationTokenSource> signInAnonymouslyLoopCts;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
