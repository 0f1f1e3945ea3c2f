#pragma once

#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core/Security/SignInProviders.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Infrastructure {

enum class AuthError {
    Failure = 1,
    InvalidCredential = 4,
    UserDisabled = 5,
    CredentialAlreadyInUse = 10,
    UserMismatch = 13,
    NetworkRequestFailed = 19,
    InvalidApiKey = 20,
    AppNotAuthorized = 21,
};
BOOST_DESCRIBE_ENUM(AuthError, Failure, InvalidCredential, UserDisabled, CredentialAlreadyInUse, UserMismatch,
                    NetworkRequestFailed, InvalidApiKey, AppNotAuthorized)

/// The authentication service has refused, or could not be reached.
class AuthServiceException : public QdException {
public:
    AuthServiceException(AuthError error, const std::string& message) : QdException(message), Error(error) {}

    int ErrorCode() const { return std::to_underlying(Error); }

    AuthError Error;
};

/// The provider's account already belongs to another user.
class AccountLinkException : public AuthServiceException {
public:
    explicit AccountLinkException(std::optional<AuthCredential> updatedCredential)
        : AuthServiceException(AuthError::CredentialAlreadyInUse, "The credential belongs to another user."),
          UpdatedCredential(std::move(updatedCredential)) {}

    /// For signing in as that user, should the attempt to link have used the credential up.
    std::optional<AuthCredential> UpdatedCredential;
};

/// One of a user's providers.
struct QdUserInfo {
    std::string Email;
    std::string ProviderId;
    std::string UserId;
};

/// A user of the authentication service.
class IQdPlatformUser : public virtual Object {
public:
    virtual bool IsAnonymous() const = 0;
    virtual std::string UserId() const = 0;

    /// Includes an entry for the service itself.
    virtual std::vector<QdUserInfo> ProviderData() const = 0;

    virtual Task<> LinkWithCredentialAsync(AuthCredential credential) = 0;
    virtual Task<> ReauthenticateAsync(AuthCredential credential) = 0;
    virtual Task<std::string> TokenAsync(bool forceTokenRefresh) = 0;
    virtual Task<> UnlinkAsync(std::string providerId) = 0;
};

/// The cloud platform's authentication service. It remembers its user between runs.
class IQdPlatformAuth : public virtual Object {
public:
    /// Null when nobody is signed in.
    virtual Ref<IQdPlatformUser> CurrentUser() = 0;

    virtual Task<Ref<IQdPlatformUser>> SignInAnonymouslyAsync() = 0;
    virtual Task<Ref<IQdPlatformUser>> SignInWithCredentialAsync(AuthCredential credential) = 0;
    virtual void SignOut() = 0;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
