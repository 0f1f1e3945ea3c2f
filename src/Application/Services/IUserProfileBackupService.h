#pragma once

#include "Application/Services/RunningService.h"
#include "Application/Storage/ProfileStorage.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {

BOOST_DEFINE_ENUM_CLASS(BackupStatus, NotReady, Ready, Pending, ReauthenticationRequired, Conflicted)

/// What a cloud copy holds, for the player to recognise it by.
struct UserProfileBackupSummary {
    int HardBalance = 0;
    int LevelNum = 0;
    std::string Name;
    int SoftBalance = 0;
    /// It was written by a newer app.
    bool UpgradeRequired = false;
};

struct UserProfileCreateSummary {
    /// A copy that another device has already made for this account.
    struct ExistingSummary {
        std::string DeviceId;
        std::string DeviceModel;
        std::string DeviceName;
        std::string Platform;
        UserProfileBackupSummary ProfileSummary;
    };

    std::optional<ExistingSummary> Existing;

    bool AlreadyExists() const { return Existing.has_value(); }
};

struct UserProfileRestoreSummary {
    /// Still to be migrated and applied.
    Ref<IVersionedUserProfileDto> UserProfileDto;
};

/// Keeps a copy of the profile in the cloud.
class IUserProfileBackupService : public virtual IRunningService {
public:
    /// `force` skips the wait between backups; `overwrite` replaces a copy made by another device.
    virtual Task<> BackupAsync(bool force, bool overwrite) = 0;
    virtual Task<UserProfileCreateSummary> CreateAsync() = 0;
    virtual Task<> DeleteAsync() = 0;
    virtual Task<UserProfileRestoreSummary> RestoreAsync() = 0;
};

class IUserProfileBackupStatusProvider : public virtual Object {
public:
    virtual std::optional<DateTime> LastBackup() const = 0;
};

} // namespace Quandrel::Games::Vtx
