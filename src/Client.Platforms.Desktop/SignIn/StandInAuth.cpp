#include "Client.Platforms.Desktop/SignIn/StandInAuth.h"

#include "Client.Platforms.Desktop/SignIn/RecordFile.h"
#include "Client.Platforms.Desktop/SignIn/StandInIdToken.h"
#include "Quandrel.Core/Time/Clock.h"

#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Desktop {

using Infrastructure::AuthError;
using Infrastructure::AuthServiceException;
using Infrastructure::IQdPlatformUser;

namespace {

constexpr TimeSpan TokenLifetime = TimeSpan::FromHours(1);

std::string AccountOf(const AuthCredential& credential) {
    if (credential.IdToken.empty()) {
        throw AuthServiceException(AuthError::InvalidCredential, "The credential has no token.");
    }
    return credential.ProviderId + "/" + credential.IdToken;
}

} // namespace

/// Whoever is signed in.
class StandInAuth::User final : public IQdPlatformUser {
public:
    explicit User(Ref<StandInAuth> auth) : auth(std::move(auth)) {}

    bool IsAnonymous() const override { return auth->identity.ProviderId.empty(); }
    std::string UserId() const override { return auth->identity.UserId; }

    std::vector<Infrastructure::QdUserInfo> ProviderData() const override {
        std::vector<Infrastructure::QdUserInfo> entries{
            {.ProviderId = std::string(SignInProviders::AuthService), .UserId = UserId()}};
        if (!IsAnonymous()) {
            entries.push_back({.ProviderId = auth->identity.ProviderId, .UserId = auth->identity.Account});
        }
        return entries;
    }

    Task<> LinkWithCredentialAsync(AuthCredential credential) override {
        co_await auth->Reach();
        if (!Claim(credential)) {
            throw Infrastructure::AccountLinkException(credential);
        }
    }

    Task<> ReauthenticateAsync(AuthCredential credential) override {
        co_await auth->Reach();
        if (AccountOf(credential) != auth->identity.Account || !Claim(credential)) {
            throw AuthServiceException(AuthError::UserMismatch, "The credential is not that of the signed-in user.");
        }
    }

    Task<std::string> TokenAsync(bool) override {
        co_await auth->Reach();
        co_return StandInIdToken{UserId(), UtcClock::Now() + TokenLifetime}.Write(
            StandInIdToken::KeyOf(auth->settings->ServicesDir()));
    }

    Task<> UnlinkAsync(std::string providerId) override {
        co_await auth->Reach();
        if (providerId != auth->identity.ProviderId) {
            throw AuthServiceException(AuthError::Failure, "The user is not linked to " + providerId + ".");
        }
        auth->accounts.Unlink(auth->identity.Account, UserId());
        auth->Remember({.UserId = UserId()});
    }

private:
    /// False when the account belongs to somebody else.
    bool Claim(const AuthCredential& credential) {
        const std::string account = AccountOf(credential);
        if (auth->accounts.OwnerOf(account).value_or(UserId()) != UserId()) {
            return false;
        }

        auth->accounts.Link(account, UserId());
        auth->Remember({UserId(), credential.ProviderId, account});
        return true;
    }

    Ref<StandInAuth> auth;
};

StandInAuth::StandInAuth(Ref<GameSettings> settings, const Ref<DeviceInfo>& device)
    : settings(std::move(settings)),
      deviceId(device->DeviceId),
      accounts(this->settings->ServicesDir()),
      identityFile(this->settings->DataDir() / "signed-in.json"),
      identity(ReadRecord<Identity>(identityFile)) {}

Ref<IQdPlatformUser> StandInAuth::CurrentUser() {
    return identity.UserId.empty() ? nullptr : Make<User>(this);
}

Task<Ref<IQdPlatformUser>> StandInAuth::SignInAnonymouslyAsync() {
    co_await Reach();
    if (identity.UserId.empty()) {
        Remember({.UserId = accounts.CreateUser(deviceId)});
    }
    co_return CurrentUser();
}

Task<Ref<IQdPlatformUser>> StandInAuth::SignInWithCredentialAsync(AuthCredential credential) {
    co_await Reach();
    const std::string account = AccountOf(credential);
    const auto owner = accounts.OwnerOf(account);
    const std::string userId = owner ? *owner : accounts.CreateUser(deviceId);

    accounts.Link(account, userId);
    Remember({userId, credential.ProviderId, account});
    co_return CurrentUser();
}

Task<> StandInAuth::Reach() {
    const StandInOutcome outcome = co_await AnswerLater(settings->Outcome("standin.auth"));
    if (!settings->Flag("standin.online")) {
        throw AuthServiceException(AuthError::NetworkRequestFailed, "The stand-in device is offline.");
    }
    if (outcome == StandInOutcome::Fail) {
        throw AuthServiceException(AuthError::UserDisabled, "The stand-in authentication service is set to refuse.");
    }
    if (outcome == StandInOutcome::Cancel) {
        throw OperationCanceledException();
    }
}

void StandInAuth::Remember(Identity signedIn) {
    WriteRecord(identityFile, signedIn);
    identity = std::move(signedIn);
}

} // namespace Quandrel::Games::Vtx::Desktop
