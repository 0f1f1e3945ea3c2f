#pragma once

#include "Client.Platforms.Desktop/Answers.h"
#include "Client.Platforms.Desktop/SignIn/StandInAccounts.h"
#include "Infrastructure/Security/PlatformAuth.h"
#include "Quandrel.Core/Json/JsonFields.h"
#include "Quandrel.Games.Core/Device/DeviceInfo.h"

#include <filesystem>
#include <string>

namespace Quandrel::Games::Vtx::Desktop {

/// The authentication service. It takes a credential's token as the name of the provider's account.
class StandInAuth final : public Infrastructure::IQdPlatformAuth {
public:
    StandInAuth(Ref<GameSettings> settings, const Ref<DeviceInfo>& device);

    Ref<Infrastructure::IQdPlatformUser> CurrentUser() override;
    Task<Ref<Infrastructure::IQdPlatformUser>> SignInAnonymouslyAsync() override;
    Task<Ref<Infrastructure::IQdPlatformUser>> SignInWithCredentialAsync(AuthCredential credential) override;
    void SignOut() override { Remember({}); }

private:
    class User;

    /// Who is signed in on this device. A guest has only a user id.
    struct Identity {
        std::string UserId;
        std::string ProviderId;
        std::string Account;

        QD_JSON_FIELDS(UserId, ProviderId, Account)
    };

    /// The round trip of a request, which faults as the settings say.
    Task<> Reach();
    void Remember(Identity signedIn);

    Ref<GameSettings> settings;
    std::string deviceId;
    StandInAccounts accounts;
    std::filesystem::path identityFile;
    Identity identity;
};

} // namespace Quandrel::Games::Vtx::Desktop
