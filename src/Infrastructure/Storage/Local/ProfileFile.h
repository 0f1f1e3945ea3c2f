#pragma once

#include "Infrastructure/Storage/Dtos/UserProfileDto.h"
#include "Infrastructure/Storage/Local/RecoveryFolder.h"
#include "Quandrel.Core/Logging/IQdLogger.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Infrastructure {

/// Where a device keeps its files, and the secrets that they are encrypted under.
struct StorageLocation {
    std::filesystem::path PersistentDataPath;
    std::string DeviceId;
    std::string PasswordSuffix;

    std::filesystem::path DataPath() const { return PersistentDataPath / "data"; }
    RecoveryFolder Recovery() const { return RecoveryFolder(PersistentDataPath / "recovery"); }
};

/// What a search for a profile that the game can use has come across.
struct ProfileSearch {
    /// Contents that do not decrypt or parse, or whose record the game refused, of those that the disk still holds.
    std::vector<Bytes> Unusable;
    Bytes Found; ///< The content of the record last found.

    /// The game cannot use the record last found; false when there was none.
    bool RefuseFound();
};

/// The encrypted profile file and its kept copies. Operations block, and must not overlap.
class ProfileFile {
public:
    static constexpr auto LogTag = "UserProfileStore";

    explicit ProfileFile(const StorageLocation& location);

    const std::filesystem::path& Path() const { return filePath; }
    std::filesystem::path PreviousPath() const;

    /// Null when there is no usable profile. A file that is damaged or was refused is set aside, and the most recently
    /// written kept copy that can be read takes its place, or that of a missing file. A disk error or a version that is too
    /// new throws, and leaves the file as it was.
    Ref<UserProfileDto> Read() const;
    Ref<UserProfileDto> Read(ProfileSearch& search) const;

    /// Keeps the present file as the previous one. Throws SaveUserProfileException, leaving the present file in place.
    void Write(const UserProfileDto& dto) const;

    /// Writes a profile from elsewhere, keeping the present one as a copy of its own. Throws, leaving the present file.
    void Replace(const UserProfileDto& dto) const;

    /// Whether there is a file or a kept copy.
    bool Exists() const;

    /// Deletes the kept copies too.
    void Delete() const;

private:
    /// Null, and noted as unusable, unless the content found is a record.
    Ref<UserProfileDto> TryDecode(ProfileSearch& search) const;
    Ref<UserProfileDto> Decode(const Bytes& blob) const;
    Ref<UserProfileDto> Recover(bool isMissing, ProfileSearch& search) const;
    Ref<UserProfileDto> Found(Ref<UserProfileDto> dto) const;
    void ForgetWhatIsGone(ProfileSearch& search) const;
    void KeepPrevious() const;
    auto WriteStep(const char* failure, Args args, auto step) const;

    std::filesystem::path filePath;
    RecoveryFolder recovery;
    std::string password;
    Ref<IQdLogger> logger;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
