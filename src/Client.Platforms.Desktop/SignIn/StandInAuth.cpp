/*
 * Signs users in, links and unlinks accounts and issues tokens against two records: the shared
 * register of accounts and this device's file of who is signed in. A change goes through `Answer`,
 * which runs it on the serial worker with the identity just read from the file, and then `Settle`
 * copies the result into the `identity` field. `CurrentUser` and the `User` objects read that
 * field, so they show a change only once it has settled. Sign-out is the exception: it clears the
 * field first and the file afterwards.
 */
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
    // Provider "p" with token "abc" gives "p/abc", so equal tokens from two providers stay two
    // accounts. The slash also means that the result is never empty, unlike a guest's `Account`.
    return credential.ProviderId + "/" + credential.IdToken;
}

} // namespace

/// Whoever is signed in.
class StandInAuth::User final : public IQdPlatformUser {
public:
    // Holds the service and not a copy of the identity, so a user object obtained earlier follows
    // later links, unlinks and sign-outs. After a sign-out its id is empty.
    explicit User(Ref<StandInAuth> auth) : auth(std::move(auth)) {}

    bool IsAnonymous() const override { return auth->identity.ProviderId.empty(); }
    std::string UserId() const override { return auth->identity.UserId; }

    std::vector<Infrastructure::QdUserInfo> ProviderData() const override {
        // The service's own entry is there for guests too; a linked provider adds a second one.
        std::vector<Infrastructure::QdUserInfo> entries{
            {.ProviderId = std::string(SignInProviders::AuthService), .UserId = UserId()}};
        if (!IsAnonymous()) {
            entries.push_back({.ProviderId = auth->identity.ProviderId, .UserId = auth->identity.Account});
        }
        return entries;
    }

    Task<> LinkWithCredentialAsync(AuthCredential credential) override {
        if (!co_await Claim(credential, false)) {
            throw Infrastructure::AccountLinkException(credential);
        }
    }

    Task<> ReauthenticateAsync(AuthCredential credential) override {
        if (!co_await Claim(credential, true)) {
            throw AuthServiceException(AuthError::UserMismatch, "The credential is not that of the signed-in user.");
        }
    }

    Task<std::string> TokenAsync(bool) override {
        // The user id and expiry are fixed when the call is made, so the hour includes the time of
        // the round trip. Only the key is fetched on the worker, because that may read or create a
        // file.
        return auth->RoundTrip<std::string>(
            [token = StandInIdToken{UserId(), UtcClock::Now() + TokenLifetime}, services = auth->settings->ServicesDir()] {
                return token.Write(StandInIdToken::KeyOf(services));
            });
    }

    Task<> UnlinkAsync(std::string providerId) override {
        // The lambda runs on the worker, so it takes copies of the register and path and gets the
        // identity as an argument instead of touching the service's fields.
        const bool unlinked = co_await auth->Answer([accounts = auth->accounts, file = auth->identityFile,
                                                     providerId](const Identity& before) -> std::optional<Identity> {
            if (providerId != before.ProviderId) {
                return std::nullopt;
            }
            accounts.Unlink(before.Account, before.UserId);
            // Keeping only the user id makes the player a guest again under the same id.
            return Remember(file, {.UserId = before.UserId});
        });
        if (!unlinked) {
            throw AuthServiceException(AuthError::Failure, "The user is not linked to " + providerId + ".");
        }
    }

private:
    /// False when the account belongs to somebody else, or for a reauthentication, is not the one signed in.
    Task<bool> Claim(AuthCredential credential, bool isSignedIn) {
        return auth->Answer([accounts = auth->accounts, file = auth->identityFile, credential = std::move(credential),
                             isSignedIn](const Identity& before) -> std::optional<Identity> {
            const std::string account = AccountOf(credential);
            // An account nobody owns falls back to the current user's id and so passes. If "u1" is
            // signed in and "u2" owns the account, the claim is refused. A reauthentication must
            // also name the very account signed in, which a guest, whose account is empty, cannot
            // do.
            if ((isSignedIn && account != before.Account) || accounts.OwnerOf(account).value_or(before.UserId) != before.UserId) {
                return std::nullopt;
            }
            accounts.Link(account, before.UserId);
            return Remember(file, {before.UserId, credential.ProviderId, account});
        });
    }

    Ref<StandInAuth> auth;
};

// The parameter `settings` is moved from by the first initialiser, so the later ones must go
// through `this->settings`. The identity is read here directly, so `CurrentUser` can answer before
// any request is made.
StandInAuth::StandInAuth(Ref<GameSettings> settings, const Ref<DeviceInfo>& device)
    : settings(std::move(settings)),
      service(WatchedOutcome::Watch(this->settings, "standin.auth")),
      online(WatchedFlag::Watch(this->settings, "standin.online")),
      deviceId(device->DeviceId),
      accounts(this->settings->ServicesDir()),
      identityFile(this->settings->DataDir() / "signed-in.json"),
      identity(ReadRecord<Identity>(identityFile)) {}

Ref<IQdPlatformUser> StandInAuth::CurrentUser() {
    return identity.UserId.empty() ? nullptr : Make<User>(this);
}

Task<Ref<IQdPlatformUser>> StandInAuth::SignInAnonymouslyAsync() {
    // Somebody already signed in, guest or linked, is kept as they are; a user is created only
    // when the file names nobody.
    co_await Answer([accounts = accounts, file = identityFile, device = deviceId](const Identity& before) {
        return std::optional(before.UserId.empty() ? Remember(file, {.UserId = accounts.CreateUser(device)}) : before);
    });
    co_return CurrentUser();
}

Task<Ref<IQdPlatformUser>> StandInAuth::SignInWithCredentialAsync(AuthCredential credential) {
    // The previous identity is ignored: a guest "u1" who signs in with an account owned by "u2"
    // becomes "u2". An account without an owner gets a new user, not the guest's id.
    co_await Answer([accounts = accounts, file = identityFile, device = deviceId, credential](const Identity&) {
        const std::string account = AccountOf(credential);
        const auto owner = accounts.OwnerOf(account);
        const std::string userId = owner ? *owner : accounts.CreateUser(device);
        accounts.Link(account, userId);
        return std::optional(Remember(file, {userId, credential.ProviderId, account}));
    });
    co_return CurrentUser();
}

void StandInAuth::SignOut() {
    // `CurrentUser` is null from here on, without waiting for the file. The write below skips
    // `RoundTrip`, so neither the offline flag nor the service setting can refuse a sign-out.
    identity = {};
    // Taken after the requests before it, so that none of them signs the player in again.
    Settle(files.Run<std::optional<Identity>>([file = identityFile] {
        return std::optional(Remember(file, {}));
    })).SurfaceErrors();
}

Task<> StandInAuth::Reach() {
    // The outcome is the one set when the request was made, while the connection is checked after
    // the wait. Being offline takes precedence over the other faults.
    const StandInOutcome outcome = co_await AnswerLater(service->Get());
    if (!online->Get()) {
        throw AuthServiceException(AuthError::NetworkRequestFailed, "The stand-in device is offline.");
    }
    if (outcome == StandInOutcome::Fail) {
        throw AuthServiceException(AuthError::UserDisabled, "The stand-in authentication service is set to refuse.");
    }
    if (outcome == StandInOutcome::Cancel) {
        throw OperationCanceledException();
    }
}

template <class T>
Task<T> StandInAuth::RoundTrip(std::move_only_function<T()> request) {
    // A request that gets through is answered when its files are done, which is a later frame.
    if (service->Get() != StandInOutcome::Succeed || !online->Get()) {
        // A fault is thrown from here, before the request is queued, so a refused request leaves
        // the files untouched. If `Reach` returns, the request goes ahead as usual.
        co_await Reach();
    }
    co_return co_await files.Run<T>(std::move(request));
}

Task<bool> StandInAuth::Answer(Request request) {
    // The file, not the field, is who is signed in once the requests before have been answered.
    return Settle(RoundTrip<std::optional<Identity>>(
        [request = std::move(request), file = identityFile]() mutable { return request(ReadRecord<Identity>(file)); }));
}

Task<bool> StandInAuth::Settle(Task<std::optional<Identity>> answer) {
    std::optional<Identity> after = co_await answer;
    // A refusal leaves the field as it was, and so does an exception from the awaited request.
    if (!after) {
        co_return false;
    }
    identity = *std::move(after);
    co_return true;
}

StandInAuth::Identity StandInAuth::Remember(const std::filesystem::path& file, Identity signedIn) {
    WriteRecord(file, signedIn);
    return signedIn;
}

} // namespace Quandrel::Games::Vtx::Desktop
