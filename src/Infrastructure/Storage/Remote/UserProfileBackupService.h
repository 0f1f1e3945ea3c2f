#pragma once

#include "Application/Services/IUserProfileBackupService.h"
#include "Infrastructure/Storage/Remote/BackupClient.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Threading/SerialWorker.h"
#include "Quandrel.Games.Core/Device/DeviceInfo.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {
class UserProfileProvider;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Infrastructure {
class SupersededProfile;
class UserProfileMapper;
} // namespace Quandrel::Games::Vtx::Infrastructure

namespace Quandrel::Games::Vtx::Infrastructure::Remote {

/// Keeps a signed-in player's cloud copy in step with the device: after every important save, and otherwise at most once in
/// ten minutes. After a sign-in nothing is uploaded until the two copies have been compared.
class UserProfileBackupService final : public IUserProfileBackupService, public IUserProfileBackupStatusProvider, public QdBase {
public:
    static constexpr auto StoreScope = "UserProfileBackupService";
    /// When the last backup was sent, which the session's first save asks.
    static constexpr auto LastBackupKey = "LastBackup";
    /// Where the backups stand, which the service's start reads.
    static constexpr auto StatusKey = "Status";

    UserProfileBackupService(Ref<ILocalNameValueStore> localStore, Ref<BackupClient> client, Ref<IAuthenticator> authenticator,
                             Ref<RuntimeConfig> config, Ref<DeviceInfo> deviceInfo, Ref<IMessageBus> messageBus,
                             Ref<UserProfileMapper> mapper, Ref<UserProfileProvider> profiles, Ref<SupersededProfile> superseded);

    void Start(const Ref<IScope>& scope) override;

    /// An overwriting backup that is not sent fails; any other is just skipped.
    Task<> BackupAsync(bool force, bool overwrite) override;
    Task<UserProfileCreateSummary> CreateAsync() override;
    Task<> DeleteAsync() override;
    Task<UserProfileRestoreSummary> RestoreAsync() override;

    std::optional<DateTime> LastBackup() const override;
    BackupStatus Status() const;

private:
    void SetStatus(BackupStatus status);
    void AlignStatusWithAccount();
    void ForceStatus(std::string_view complaint, BackupStatus status);
    void OnAuthStatusChanged(const UserAuthStatusChanged& change);

    std::optional<std::string> ReasonNotToBackUp(bool force, bool overwrite) const;
    Ref<UserProfile> LiveProfile() const;
    DeviceDto ThisDevice() const;
    /// Takes the live profile as it is now into the request, and compresses it and writes the request out off the main thread.
    template <typename Request>
    Task<RequestJson<Request>> PackLiveProfile(Request request, LogSeverity severity, std::string failure);
    Task<> SendBackup(Task<RequestJson<BackupRequestDto>> packing, bool isImportant);
    UserProfileCreateSummary SummariseExisting(const CreateResponseDto& response);
    Task<RestoreResponseDto> FetchCloudCopy();
    void OnInStep();

    void SecurityError_ReauthenticationRequired();
    void UnrecoverableError_ForceReauthentication();
    void OnSignInStepFailed(std::string_view operation, const std::string& failure);

    Ref<ILocalNameValueStore> localStore;
    Ref<BackupClient> client;
    Ref<IAuthenticator> authenticator;
    Ref<RuntimeConfig> config;
    Ref<DeviceInfo> deviceInfo;
    Ref<IMessageBus> messageBus;
    Ref<UserProfileMapper> mapper;
    Ref<UserProfileProvider> profiles;
    Ref<SupersededProfile> superseded;
    Ref<IQdLogger> logger;

    /// The account that the stored status is about. Hearing of it again is no new sign-in.
    std::optional<std::string> knownUserId;

    /// Counts up, so that a backup can tell whether an important one was turned away while it ran.
    int failedImportantBackups = 0;

    /// Packs the profiles in the order they were taken, and unpacks restored ones. Last, so that it has finished before the rest
    /// goes.
    SerialWorker packer;
};

} // namespace Quandrel::Games::Vtx::Infrastructure::Remote
