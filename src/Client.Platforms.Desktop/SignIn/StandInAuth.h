#pragma once

#include "Client.Platforms.Desktop/Answers.h"
#include "Client.Platforms.Desktop/SignIn/StandInAccounts.h"
#include "Client.Platforms.Desktop/WatchedOutcome.h"
#include "Infrastructure/Security/PlatformAuth.h"
#include "Quandrel.Core/Json/JsonFields.h"
#include "Quandrel.Core/Threading/SerialWorker.h"
#include "Quandrel.Games.Core/Device/DeviceInfo.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Desktop {

/// The authentication service. It takes a credential's token as the name of the provider's account.
class StandInAuth final : public Infrastructure::IQdPlatformAuth {
public:
    StandInAuth(Ref<GameSettings> settings, const Ref<DeviceInfo>& device);

    Ref<Infrastructure::IQdPlatformUser> CurrentUser() override;
    Task<Ref<Infrastructure::IQdPlatformUser>> SignInAnonymouslyAsync() override;
    Task<Ref<Infrastructure::IQdPlatformUser>> SignInWithCredentialAsync(AuthCredential credential) override;
    void SignOut() override;

private:
    class User;

    /// Who is signed in on this device. A guest has only a user id.
    struct Identity {
        std::string UserId;
        std::string ProviderId;
        std::string Account;

        QD_JSON_FIELDS(UserId, ProviderId, Account)
    };

    /// Who is signed in after a request, from who was before it; nothing when the request is refused.
    using Request = std::move_only_function<std::optional<Identity>(const Identity& before)>;

    /// The round trip of a request, which faults as the settings say.
    Task<> Reach();
    /// The same, for a request that reads and writes the files. It does so on the service's thread, since each write is
    /// synced to the disk, which a frame cannot spare. Whether it was granted.
    Task<bool> Answer(Request request);
    /// Takes who is signed in after a request, once those before it have been taken.
    Task<bool> Settle(Task<std::optional<Identity>> answer);
    template <class T>
    Task<T> RoundTrip(std::move_only_function<T()> request);
    /// Off the main thread.
    static Identity Remember(const std::filesystem::path& file, Identity signedIn);

    Ref<GameSettings> settings;
    Ref<WatchedOutcome> service;
    Ref<WatchedFlag> online;
    std::string deviceId;
    StandInAccounts accounts;
    std::filesystem::path identityFile;
    Identity identity; ///< As the file has it once the requests made so far have been answered.
    /// Last, so that it has finished before the rest goes. Its thread starts with the first request, a sign-in frames after the
    /// one that makes the service, which starts others.
    SerialWorker files{SerialWorker::Start::WithFirstPiece};
};

} // namespace Quandrel::Games::Vtx::Desktop
