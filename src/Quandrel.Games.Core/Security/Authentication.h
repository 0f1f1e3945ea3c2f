#pragma once

#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Games.Core/Security/AuthMessages.h"

#include <string>

namespace Quandrel::Games {

class QdSignInException : public QdException {
public:
    using QdException::QdException;
};

class ReauthenticationRequiredException : public QdException {
public:
    ReauthenticationRequiredException() : QdException("Reauthentication required by the user.") {}
};

class UserNotSignedInException : public QdException {
public:
    explicit UserNotSignedInException(const std::string& message) : QdException(message) {}
};

/// Who is signed in.
class IAuthenticationStatusProvider : public virtual Object {
public:
    /// None for a guest or nobody.
    virtual Games::AuthProvider AuthProvider() const = 0;

    /// Somebody is signed in, as a guest or with a provider.
    virtual bool IsAuthenticated() const = 0;
    virtual bool IsReauthenticationRequired() const = 0;

    /// Signed in with Apple or Google.
    virtual bool IsRegistered() const = 0;

    /// Empty when nobody is signed in.
    virtual std::string UserId() const = 0;
};

/// Signs the player in as a guest.
class ISignInAnonymously : public virtual IAuthenticationStatusProvider {
public:
    virtual Task<> SignInAnonymouslyAsync() = 0;
    virtual Task<> SignInAnonymously_UntilSuccessful() = 0;
};

/// Signs the player in and out, and announces each change on the bus.
class IAuthenticator : public virtual ISignInAnonymously {
public:
    virtual Task<> DisconnectFromAppleAsync() = 0;
    virtual Task<> DisconnectFromGoogleAsync() = 0;

    /// From whichever provider the account uses, if any.
    virtual Task<> DisconnectFromProviderAsync() = 0;

    /// Marks the account as having to sign in again.
    virtual void ReauthenticationRequired() = 0;

    virtual Task<> SignInWithAppleAsync() = 0;
    virtual Task<> SignInWithGoogleAsync() = 0;
    virtual void SignOut() = 0;
};

/// The bearer token with which requests prove the account.
class IIdTokenProvider : public virtual Object {
public:
    /// The next Get fetches a new token.
    virtual void ForceRefresh() = 0;

    /// A server refused the token, so the account has to sign in again.
    virtual void ReportInvalid() = 0;

    /// Fails with ReauthenticationRequiredException or UserNotSignedInException.
    virtual Task<std::string> Get() = 0;
};

} // namespace Quandrel::Games
