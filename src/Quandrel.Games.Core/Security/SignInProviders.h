#pragma once

#include "Quandrel.Core/Async/Task.h"

#include <string>
#include <string_view>
#include <utility>

namespace Quandrel::Games {

/// The ids by which the authentication service knows its providers.
namespace SignInProviders {

inline constexpr std::string_view Apple = "apple.com";
inline constexpr std::string_view Google = "google.com";
inline constexpr std::string_view AuthService = "anonymous";

} // namespace SignInProviders

/// What the authentication service takes as proof of a sign-in with a provider. A part that is not given is empty.
struct AuthCredential {
    std::string ProviderId;
    std::string IdToken;
    std::string RawNonce;
    std::string AccessToken;

    bool operator==(const AuthCredential&) const = default;
};

struct SignInWithApplePayload {
    std::string IdToken;
    std::string RawNonce;
    std::string AuthorizationCode;

    AuthCredential ToCredential() const { return {std::string(SignInProviders::Apple), IdToken, RawNonce, AuthorizationCode}; }
};

struct SignInWithGooglePayload {
    std::string IdToken;
    std::string AccessToken;

    AuthCredential ToCredential() const { return {std::string(SignInProviders::Google), IdToken, {}, AccessToken}; }
};

/// The platform's own sign-in dialogue. Its task is cancelled when the player backs out.
template <class Payload>
class ISignInAdapter : public virtual Object {
public:
    virtual Task<Payload> SignInAsync() = 0;
    virtual void SignOut() = 0;
};

/// Turns the outcome of the platform's dialogue into a credential, adding and swallowing no failure.
template <class Payload>
class SignInAuthProvider final : public Object {
public:
    explicit SignInAuthProvider(Ref<ISignInAdapter<Payload>> adapter) : adapter(std::move(adapter)) {}

    Task<AuthCredential> SignInAsync() { co_return (co_await adapter->SignInAsync()).ToCredential(); }
    void SignOut() { adapter->SignOut(); }

private:
    Ref<ISignInAdapter<Payload>> adapter;
};

using ISignInWithAppleAdapter = ISignInAdapter<SignInWithApplePayload>;
using ISignInWithGoogleAdapter = ISignInAdapter<SignInWithGooglePayload>;
using SignInWithAppleAuthProvider = SignInAuthProvider<SignInWithApplePayload>;
using SignInWithGoogleAuthProvider = SignInAuthProvider<SignInWithGooglePayload>;
using ISignInWithApple = SignInWithAppleAuthProvider;
using ISignInWithGoogle = SignInWithGoogleAuthProvider;

} // namespace Quandrel::Games
