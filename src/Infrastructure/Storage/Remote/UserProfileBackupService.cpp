/*
 * Keeps the cloud copy of the profile in step with the live one, led by a status in the local
 * store. Save messages lead to BackupAsync, which asks ReasonNotToBackUp, packs the profile on a
 * worker and sends it through the client. A sign-in by an account not yet known sets the status to
 * Conflicted, which holds such backups back until a create, a restore or an overwriting backup
 * succeeds and OnInStep sets it to Ready. Failures set it to Pending or demand a new sign-in.
 * knownUserId, held in memory, tells whether the account changed while a request was under way.
 */
#include "Infrastructure/Storage/Remote/UserProfileBackupService.h"

#include "Domain/Profile/PlayerName.h"
#include "Domain/Profile/UserProfile.h"
#include "Domain/Profile/UserProfileProvider.h"
#include "Infrastructure/Storage/Dtos/UserProfileMapper.h"
#include "Infrastructure/Storage/Remote/BackupExceptions.h"
#include "Infrastructure/Storage/Remote/UserProfileCompressor.h"
#include "Infrastructure/Storage/SupersededProfile.h"
#include "Quandrel.Core/Http/HttpStatus.h"
#include "Quandrel.Core/Json/JsonConvert.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Time/Clock.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure::Remote {

namespace {

constexpr TimeSpan BackupInterval = QdTime::Mins(10);

Arg CurrentException() {
    return Arg::Exception(std::current_exception());
}

// Reads the live profile, so it is called before the packing moves to the worker.
SummaryDto MapSummaryDto(const UserProfile& profile) {
    return {.HardBalance = profile.Wallet().Hard().Amount,
            .LevelNum = profile.Level().Number,
            .Name = profile.Name(),
            .SoftBalance = profile.Wallet().Soft().Amount};
}

} // namespace

UserProfileBackupService::UserProfileBackupService(Ref<ILocalNameValueStore> localStore, Ref<BackupClient> client,
                                                   Ref<IAuthenticator> authenticator, Ref<RuntimeConfig> config,
                                                   Ref<DeviceInfo> deviceInfo, Ref<IMessageBus> messageBus,
                                                   Ref<UserProfileMapper> mapper, Ref<UserProfileProvider> profiles,
                                                   Ref<SupersededProfile> superseded)
    : localStore(std::move(localStore)),
      client(std::move(client)),
      authenticator(std::move(authenticator)),
      config(std::move(config)),
      deviceInfo(std::move(deviceInfo)),
      messageBus(std::move(messageBus)),
      mapper(std::move(mapper)),
      profiles(std::move(profiles)),
      superseded(std::move(superseded)),
      logger(QdLog::GetForType<IUserProfileBackupService>()) {}

void UserProfileBackupService::Start(const Ref<IScope>& scope) {
    // Comes before the subscriptions, so that the first save already meets a status that fits the
    // account.
    AlignStatusWithAccount();

    messageBus->SubscribeTo<SaveUserProfileRequested>(scope, [self = Ref(this)](const SaveUserProfileRequested& request) {
        // Nobody waits for this backup, so its outcome is dropped; by then SendBackup has logged a
        // failed send and updated the status.
        self->BackupAsync(request.IsImportant, false).DiscardOutcome();
    });
    messageBus->SubscribeTo<UserAuthStatusChanged>(this, {this, &UserProfileBackupService::OnAuthStatusChanged});
}

// Settles differences between the stored status and the authenticator. When signed in, NotReady
// becomes Ready and Conflicted leads to a new sign-in, while other values stay, so a Pending
// backup is still due. When signed out, everything becomes NotReady.
void UserProfileBackupService::AlignStatusWithAccount() {
    const BackupStatus stored = Status();
    if (authenticator->IsReauthenticationRequired()) {
        logger->Info("Reauthentication is required. Backups should be paused.");
        SetStatus(BackupStatus::ReauthenticationRequired);
    } else if (authenticator->IsRegistered()) {
        logger->Info("User is signed in. Backups should be performed.", {Arg::Enum("status", stored)});
        // Remembered so that a later message about the same user does not count as a change of
        // account.
        knownUserId = authenticator->UserId();
        if (stored == BackupStatus::NotReady) {
            ForceStatus("user is signed in", BackupStatus::Ready);
        } else if (stored == BackupStatus::Conflicted) {
            // A sign-in was cut short before the player chose between the copies; another will ask again.
            SecurityError_ReauthenticationRequired();
        }
    } else {
        logger->Info("User is not signed in. Backups should not be performed.", {Arg::Enum("status", stored)});
        if (stored != BackupStatus::NotReady) {
            ForceStatus("user not signed in", BackupStatus::NotReady);
        }
    }
}

// Must be called before the status is changed, since the first line logs the old one.
void UserProfileBackupService::ForceStatus(std::string_view complaint, BackupStatus status) {
    logger->Error(Format("UserProfileBackupService.Start: {0} but status is: {1}.", complaint, Status()));
    logger->Info(Format("Forcing status to {0}.", status));
    SetStatus(status);
}

void UserProfileBackupService::OnAuthStatusChanged(const UserAuthStatusChanged& change) {
    if (change.IsReauthenticationRequired) {
        knownUserId.reset();
        SetStatus(BackupStatus::ReauthenticationRequired);
    } else if (change.Status != AuthStatus::Registered) {
        knownUserId.reset();
        SetStatus(BackupStatus::NotReady);
        // LastBackup reads this value as no backup at all, so the next account is not held to the
        // interval of the one before.
        localStore->SetDateTime(LastBackupKey, DateTime::MinValue);
    } else if (std::exchange(knownUserId, change.UserId) != change.UserId) {
        SetStatus(BackupStatus::Conflicted);
    }
}

Task<> UserProfileBackupService::BackupAsync(bool force, bool overwrite) {
    logger->Info("Backup requested.", [&] {
        return Args{Arg::Bool("force", force), Arg::Of("last_backup", LastBackup()), Arg::Bool("overwrite", overwrite),
                    Arg::Enum("status", Status())};
    });

    if (const auto reason = ReasonNotToBackUp(force, overwrite)) {
        logger->Info(*reason);
        // An overwriting backup that is refused must not pass for done, so it throws. Other
        // refusals, such as a save that comes too soon, end quietly.
        if (overwrite) {
            throw QdInvalidOperationException(*reason);
        }
        co_return;
    }

    co_await SendBackup(PackLiveProfile(BackupRequestDto{CreateRequestDto{}, overwrite}, LogSeverity::Error,
                                        "Backup rejected - unable to map or compress DTO."),
                        force);
}

// Gives the first reason that applies, or nothing if the backup may go ahead. NotReady stops even
// an overwriting backup, whereas Conflicted stops only one that does not overwrite.
std::optional<std::string> UserProfileBackupService::ReasonNotToBackUp(bool force, bool overwrite) const {
    const BackupStatus status = Status();
    if (status == BackupStatus::NotReady) {
        return "Backup rejected - not ready.";
    }

    const TimeSpan since = UtcClock::Now() - LastBackup().value_or(DateTime::MinValue);
    // With Ready and a last backup 4 minutes 10 seconds ago, an unforced request is skipped.
    // Pending lifts the interval, so after a failure the next save tries again at once; so does
    // the lack of an earlier backup, which counts from the smallest date.
    if (!force && status != BackupStatus::Pending && since < BackupInterval) {
        return Format("Backup skipped - {0}M {1}S since the last backup.", RoundToInt(since.TotalMinutes()), since.Seconds());
    }
    if (status == BackupStatus::ReauthenticationRequired) {
        return "Backup rejected - reauthentication required.";
    }
    if (status == BackupStatus::Conflicted && !overwrite) {
        return "Backup rejected - profile conflicted.";
    }
    if (!LiveProfile()) {
        return "Backup rejected - null UserProfile.";
    }
    return std::nullopt;
}

// Both values are noted before the first wait, so that failures and account changes during the
// packing count too. The packing is awaited outside the try: if it fails, the status stays as it
// was.
Task<> UserProfileBackupService::SendBackup(Task<RequestJson<BackupRequestDto>> packing, bool isImportant) {
    const int failedBefore = failedImportantBackups;
    const std::optional<std::string> account = knownUserId;
    RequestJson<BackupRequestDto> request = co_await packing;
    try {
        logger->Debug("Backup started.");
        co_await client->BackupAsync(std::move(request));
    } catch (const QdSecurityException&) {
        logger->Warning("Backup failed - reauthentication required.");
        SecurityError_ReauthenticationRequired();
        throw;
    } catch (const UserProfileAlreadyExistsException&) {
        logger->Warning("Backup failed - conflicted.");
        UnrecoverableError_ForceReauthentication();
        throw;
    } catch (const std::exception&) {
        logger->Warning("Backup failed - remains pending.", {CurrentException()});
        // Counts for the benefit of another backup still under way. Suppose A is being sent when
        // an important B is refused by the client: the count goes from 2 to 3 and the status
        // becomes Pending. When A succeeds, it finds 3 instead of 2 and puts Pending back after
        // OnInStep, so that the next save sends what A did not contain. An unimportant failure is
        // not counted.
        failedImportantBackups += isImportant ? 1 : 0;
        // If the account was left meanwhile, the status belongs to the new situation and is not
        // touched.
        if (knownUserId == account) {
            SetStatus(BackupStatus::Pending);
        }
        throw;
    }

    logger->Info("Backup succeeded");

    // The outcome says nothing about an account that was left or joined meanwhile.
    if (knownUserId == account) {
        OnInStep();
        if (failedImportantBackups != failedBefore) {
            SetStatus(BackupStatus::Pending);
        }
    }
}

// Does not consult the status, so it also works while Conflicted, as it is after a sign-in. If the
// account already has a copy, the result describes that copy and the last backup time stays as it
// was.
Task<UserProfileCreateSummary> UserProfileBackupService::CreateAsync() {
    logger->Info("Create requested.", {Arg::Of("last_backup", LastBackup()), Arg::Enum("status", Status())});
    if (!LiveProfile()) {
        logger->Warning("Create rejected - null UserProfile.");
        throw QdInvalidOperationException("Null UserProfile.");
    }

    RequestJson<CreateRequestDto> request =
        co_await PackLiveProfile(CreateRequestDto{}, LogSeverity::Warning, "Create rejected - unable to map or compress DTO.");
    CreateResponseDto response;
    try {
        response = co_await client->CreateAsync(std::move(request));
    } catch (const std::exception&) {
        OnSignInStepFailed("Create", "Create failed.");
        throw;
    }

    if (response.Exists) {
        logger->Info("Create rejected - conflicted.");
        SetStatus(BackupStatus::Conflicted);
        co_return SummariseExisting(response);
    }

    logger->Info("Create succeeded.");
    OnInStep();
    co_return UserProfileCreateSummary();
}

UserProfileCreateSummary UserProfileBackupService::SummariseExisting(const CreateResponseDto& response) {
    if (!response.Summary) {
        // One object serves both the log and the throw. The call between them replaces the
        // Conflicted that CreateAsync has just set, as there is nothing to show the player for a
        // choice.
        const MissingDataException failure("The reply does not describe the cloud copy.");
        logger->Error("Create failed - unable to create summary.", std::make_exception_ptr(failure));
        UnrecoverableError_ForceReauthentication();
        throw failure;
    }

    // These bindings go by position, so they must follow the field order of DeviceDto and
    // SummaryDto. Swapping the two balances there would still compile and show them the wrong way
    // round.
    const auto& [deviceId, deviceModel, deviceName, platform] = response.Device;
    const auto& [hard, level, name, soft] = *response.Summary;
    // A copy of version 7 needs an upgrade where the latest known version is 6; equal versions do
    // not.
    const bool upgradeRequired = config->LatestProfileVersion() < response.Version;
    // No profile holds a negative balance; the screen that compares the copies shows none.
    return {UserProfileCreateSummary::ExistingSummary{
        deviceId,
        deviceModel,
        deviceName,
        platform,
        {Floor(hard, 0), level, ShownPlayerName(name), Floor(soft, 0), upgradeRequired}}};
}

// Fetches and unpacks the cloud copy and hands it to the caller; the live profile is not changed
// here.
Task<UserProfileRestoreSummary> UserProfileBackupService::RestoreAsync() {
    logger->Info("Restore requested.", {Arg::Enum("status", Status())});
    const RestoreResponseDto response = co_await FetchCloudCopy();

    UserProfileRestoreSummary summary;
    try {
        // A whole profile, so unpacked and read off the main thread, as it was packed.
        summary.UserProfileDto = co_await packer.Run<Ref<UserProfileDto>>(
            [encoded = response.UserProfile.value_or("")] { return UserProfileCompressor::FromBase64(encoded); });
    } catch (const UnsupportedUserProfileVersion&) {
        throw;
    } catch (const std::exception&) {
        OnSignInStepFailed("Restore", "Restore failed - unable to create summary.");
        throw;
    }

    logger->Info("Restore succeeded.");
    OnInStep();
    co_return summary;
}

Task<RestoreResponseDto> UserProfileBackupService::FetchCloudCopy() {
    try {
        co_return co_await client->RestoreAsync(ThisDevice());
    } catch (const QdSendException& failure) {
        // The code comes from the envelope exception, which keeps the HTTP status of the reply.
        // Callers get a type of its own for a missing copy, though a new sign-in is demanded here
        // as well.
        if (failure.StatusCode == HttpStatus::NotFound) {
            logger->Info("Restore failed - user profile not found.");
            UnrecoverableError_ForceReauthentication();
            throw UserProfileNotFoundException();
        }
        OnSignInStepFailed("Restore", Format("Restore failed {0}.", HttpResponse{.StatusCode = failure.StatusCode}.StatusName()));
        throw;
    } catch (const std::exception&) {
        OnSignInStepFailed("Restore", "Restore failed - remains pending.");
        throw;
    }
}

Task<> UserProfileBackupService::DeleteAsync() {
    logger->Info("Delete requested.", {Arg::Enum("status", Status())});
    try {
        co_await client->DeleteAsync();
    } catch (const std::exception&) {
        logger->Error("Delete failed.", {Arg::String("uid", authenticator->UserId()), CurrentException()});
        throw;
    }

    logger->Info("Delete succeeded.");
    // NotReady refuses every backup, so a later save does not put the deleted copy back. A failed
    // delete leaves the status unchanged.
    SetStatus(BackupStatus::NotReady);
}

std::optional<DateTime> UserProfileBackupService::LastBackup() const {
    const DateTime stored = localStore->GetDateTime(LastBackupKey, DateTime::MinValue);
    return stored == DateTime::MinValue ? std::nullopt : std::optional(stored);
}

BackupStatus UserProfileBackupService::Status() const {
    return localStore->GetEnum(StatusKey, BackupStatus::NotReady);
}

void UserProfileBackupService::SetStatus(BackupStatus status) {
    localStore->SetEnum(StatusKey, status);
}

// A superseded profile counts as none, so neither a backup nor a create sends it.
Ref<UserProfile> UserProfileBackupService::LiveProfile() const {
    const Ref<UserProfile> profile = profiles->TryGet();
    return superseded->Is(profile) ? nullptr : profile;
}

DeviceDto UserProfileBackupService::ThisDevice() const {
    return {deviceInfo->DeviceId, deviceInfo->DeviceModel, deviceInfo->DeviceName, deviceInfo->Platform};
}

// Serves both kinds of request, which must have the fields UserProfile, Version, Device and
// Summary. All that comes from the live profile is read before the worker starts; the caller picks
// the severity and text for the log if a step fails.
template <typename Request>
Task<RequestJson<Request>> UserProfileBackupService::PackLiveProfile(Request request, LogSeverity severity, std::string failure) {
    try {
        const Ref<UserProfile> profile = LiveProfile();
        const Ref<UserProfileDto> dto = mapper->ToDto(*profile);
        request.Version = dto->ProfileVersion();
        request.Device = ThisDevice();
        request.Summary = MapSummaryDto(*profile);
        // Compressing takes about a millisecond, more than the frame that saved can spare, and writing out the request
        // with its long text of the compressed copy most of what the frame that sends it did besides. The record shares
        // nothing with the live profile, so later changes do not reach it.
        co_return co_await packer.Run<RequestJson<Request>>([dto, request = std::move(request)]() mutable {
            request.UserProfile = UserProfileCompressor::ToBase64(*dto);
            return RequestJson<Request>{SerializeJson(request)};
        });
    } catch (const std::exception&) {
        logger->Log(severity, failure, {CurrentException()});
        throw;
    }
}

// Called once the cloud and the device agree. Noting the user keeps a following message about the
// same account from making the status Conflicted again, and the new time restarts the ten-minute
// interval.
void UserProfileBackupService::OnInStep() {
    knownUserId = authenticator->UserId();
    SetStatus(BackupStatus::Ready);
    localStore->SetDateTime(LastBackupKey, UtcClock::Now());
}

// Must be called from inside a catch block, because it takes the error from the exception being
// handled. Both branches end in a demand to sign in again; they differ in what is logged.
void UserProfileBackupService::OnSignInStepFailed(std::string_view operation, const std::string& failure) {
    const std::exception_ptr error = std::current_exception();
    if (ExceptionAs<QdSecurityException>(error) != nullptr || ExceptionAs<ReauthenticationRequiredException>(error) != nullptr) {
        logger->Warning(Format("{0} failed - reauthentication required.", operation));
        SecurityError_ReauthenticationRequired();
    } else {
        logger->Warning(failure, {Arg::Exception(error)});
        UnrecoverableError_ForceReauthentication();
    }
}

void UserProfileBackupService::SecurityError_ReauthenticationRequired() {
    // With the user forgotten, even the same account counts as new at its next sign-in and starts
    // as Conflicted. A backup begun under that account also sees the difference and leaves the
    // status alone if it succeeds later.
    knownUserId.reset();
    SetStatus(BackupStatus::ReauthenticationRequired);
    authenticator->ReauthenticationRequired();
}

void UserProfileBackupService::UnrecoverableError_ForceReauthentication() {
    logger->Error("An unrecoverable error occurred. Forcing the user to reauthenticate.");
    SecurityError_ReauthenticationRequired();
}

} // namespace Quandrel::Games::Vtx::Infrastructure::Remote
