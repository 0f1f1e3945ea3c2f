#pragma once

#include "Infrastructure/Storage/Dtos/UserProfileDto.h"
#include "Infrastructure/Storage/Local/RecoveryFolder.h"
#include "Quandrel.Core/Logging/IQdLogger.h"

#include <filesystem>
#include <string>

namespace Quandrel::Games::Vtx::Infrastructure {

/// Where a device keeps its files, and the secrets that they are encrypted under.
struct StorageLocation {
    std::filesystem::path PersistentDataPath;
    std::string DeviceId;
    std::string PasswordSuffix;

    std::filesystem::path DataPath() const { return PersistentDataPath / "data"; }
    RecoveryFolder Recovery() const { return RecoveryFolder(PersistentDataPath / "recovery"); }
};

/// The encrypted profile file and its kept copies. Operations block, and must not overlap.
class ProfileFile {
public:
    static constexpr auto LogTag = "UserProfileStore";

    explicit ProfileFile(const StorageLocation& location);

    const std::filesystem::path& Path() const { return filePath; }
    std::filesystem::path PreviousPath() const;

    /// Null when there is no usable profile. A damaged file is set aside and the one before it takes its place.
    /// A disk error or a version that is too new throws, and leaves the file as it was.
    Ref<UserProfileDto> Read() const;

    /// Keeps the present file as the previous one. Throws SaveUserProfileException, leaving the present file in place.
    void Write(const UserProfileDto& dto) const;

    /// Deletes the kept copies too.
    void Delete() const;

private:
    Ref<UserProfileDto> Decode(const std::filesystem::path& path) const;
    Ref<UserProfileDto> Recover() const;
    void KeepPrevious() const;
    auto WriteStep(const char* failure, Args args, auto step) const;

    std::filesystem::path filePath;
    RecoveryFolder recovery;
    std::string password;
    Ref<IQdLogger> logger;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
