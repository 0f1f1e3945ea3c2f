/*
 * Reads and writes one encrypted user profile on disk, and brings back a kept copy when the main
 * file is missing, damaged or refused. Reading decrypts and parses the file; if that yields no
 * record, the file is set aside and removed, and the copies are tried from the most recent on. The
 * search passed in carries the contents known to be unusable, so that a caller can refuse a record
 * and read again. Writing encrypts the whole record before it touches the present file or its
 * previous copy.
 */
#include "Infrastructure/Storage/Local/ProfileFile.h"

#include "Infrastructure/Storage/UserProfileDtoDeserialiser.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Security/AesEncryptor.h"
#include "Quandrel.Core/Security/HmacSha256Helpers.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

namespace fs = std::filesystem;

constexpr AesEncryptor Encryptor(100);
constexpr auto PreviousLabel = "previous";
constexpr auto DamagedLabel = "damaged";
constexpr auto ReplacedLabel = "replaced";

} // namespace

// Moves the content to the unusable ones, so that the next Read with this search passes it over,
// in the file and in the copies. Clearing after the move makes Found surely empty, so a second
// call without a new Read returns false.
bool ProfileSearch::RefuseFound() {
    if (Found.empty()) {
        return false;
    }
    Unusable.push_back(std::move(Found));
    Found.clear();
    return true;
}

ProfileFile::ProfileFile(const StorageLocation& location)
    : filePath(location.DataPath() / HmacSha256Helpers::GetHexHash(location.DeviceId, "UserProfile")),
      recovery(location.Recovery()),
      password(location.DeviceId + location.PasswordSuffix),
      logger(QdLog::GetForTag(LogTag)) {}

fs::path ProfileFile::PreviousPath() const {
    return recovery.PathOf(filePath, PreviousLabel);
}

Ref<UserProfileDto> ProfileFile::Read() const {
    ProfileSearch search;
    return Read(search);
}

Ref<UserProfileDto> ProfileFile::Read(ProfileSearch& search) const {
    try {
        ForgetWhatIsGone(search);
        const bool isMissing = !fs::exists(filePath);
        if (!isMissing) {
            search.Found = QdFile::ReadAllBytes(filePath);
            if (Ref<UserProfileDto> dto = TryDecode(search)) {
                return Found(std::move(dto));
            }
            // Set aside before the removal: if the copy cannot be made, the exception leaves the
            // file in place.
            recovery.SetAside(filePath, DamagedLabel);
            fs::remove(filePath);
        }
        return Recover(isMissing, search);
    } catch (const fs::filesystem_error&) {
        logger->Error("Unable to read UserProfile bytes.",
                      {Arg::String("path", filePath.string()), Arg::Exception(std::current_exception())});
        throw;
    }
}

/// A content that is no longer on disk cannot be met again, and a game that runs long must not remember every one it met.
void ProfileFile::ForgetWhatIsGone(ProfileSearch& search) const {
    if (search.Unusable.empty()) {
        return;
    }
    std::vector<fs::path> held = recovery.CopiesOf(filePath);
    if (fs::is_regular_file(filePath)) {
        held.push_back(filePath);
    }
    std::vector<Bytes> present;
    for (const fs::path& path : held) {
        present.push_back(QdFile::ReadAllBytes(path));
    }
    std::erase_if(search.Unusable, [&](const Bytes& content) { return std::ranges::find(present, content) == present.end(); });
}

Ref<UserProfileDto> ProfileFile::TryDecode(ProfileSearch& search) const {
    // A file that Read has just set aside turns up again among the copies. Knowing its content
    // spares a second decryption and error, and keeps a refused record that decodes well from
    // being returned again.
    if (std::ranges::find(search.Unusable, search.Found) != search.Unusable.end()) {
        return nullptr;
    }
    Ref<UserProfileDto> dto = Decode(search.Found);
    if (!dto) {
        search.Unusable.push_back(search.Found);
    }
    return dto;
}

// A failed decryption gives null, so the search goes on. An exception from the parser is not
// caught here and ends the search; for the main file that happens before it is set aside.
Ref<UserProfileDto> ProfileFile::Decode(const Bytes& blob) const {
    Bytes plain;
    try {
        plain = Encryptor.Decrypt(password, blob);
    } catch (const std::exception&) {
        logger->Error("Unable to decrypt UserProfile bytes.",
                      {Arg::Long("length", std::ssize(blob)), Arg::Exception(std::current_exception())});
        return nullptr;
    }

    // The file has no checksum. A damaged block decrypts to noise, which the parser refuses as long as nobody mends its UTF-8.
    return UserProfileDtoDeserialiser::Deserialise(std::string(plain.begin(), plain.end()), logger);
}

Ref<UserProfileDto> ProfileFile::Recover(bool isMissing, ProfileSearch& search) const {
    // The list is complete before the loop starts, so a copy set aside below is not visited in
    // this pass.
    for (const fs::path& copy : recovery.CopiesOf(filePath)) {
        search.Found = QdFile::ReadAllBytes(copy);
        Ref<UserProfileDto> dto = TryDecode(search);
        if (!dto) {
            // The next saves would overwrite it.
            if (copy == PreviousPath()) {
                recovery.SetAside(copy, DamagedLabel);
            }
            continue;
        }

        logger->Warning(isMissing ? "The UserProfile was missing. Using a kept copy."
                                  : "The UserProfile was damaged. Using a kept copy.",
                        {Arg::String("copy", copy.filename().string())});
        // The file must be back in place before Found is called, since Found copies an older
        // record from filePath.
        fs::create_directories(filePath.parent_path());
        QdFile::WriteAllBytes(filePath, search.Found);
        return Found(std::move(dto));
    }

    if (isMissing) {
        logger->Debug("Unable to find UserProfile at path: " + filePath.string());
    }
    // Leaves nothing to refuse, so RefuseFound returns false after a search without a result.
    search.Found.clear();
    return nullptr;
}

Ref<UserProfileDto> ProfileFile::Found(Ref<UserProfileDto> dto) const {
    // A conversion may have to leave parts out, and its result is saved at once.
    if (dto->ProfileVersion() < UserProfileDto_v16::Version) {
        // A record of version 9 gets the label "v09", and its first copy ends in ".v09-1".
        recovery.SetAside(filePath, Format("v{0:00}", dto->ProfileVersion()));
    }
    return dto;
}

// Returns what the step returns. Any std::exception is logged with the given arguments and leaves
// as a SaveUserProfileException.
auto ProfileFile::WriteStep(const char* failure, Args args, auto step) const {
    try {
        return step();
    } catch (const std::exception&) {
        args.push_back(Arg::Exception(std::current_exception()));
        logger->Error(failure, args);
        throw SaveUserProfileException(std::current_exception());
    }
}

void ProfileFile::Write(const UserProfileDto& dto) const {
    const fs::path folder = filePath.parent_path();
    const Arg pathArg = Arg::String("file_path", filePath.string());

    WriteStep("Unable to create UserProfile directory.", {Arg::String("dir_path", folder.string())},
              [&] { fs::create_directories(folder); });
    const std::string text =
        WriteStep("Unable to serialise UserProfile.", {}, [&] { return dto.ToJson(UserProfileDto::Dates::WholeSeconds).Dump(); });
    const Bytes blob =
        WriteStep("Unable to encrypt UserProfile.", {}, [&] { return Encryptor.Encrypt(password, ToUTF8Bytes(text)); });

    // Comes after serialising and encrypting, so that a record that fails there does not cost the
    // player the previous copy.
    KeepPrevious();
    logger->Debug("*** WriteBytesToDisk", {Arg::Long("length", std::ssize(blob)), pathArg});
    WriteStep("Unable to write UserProfile to disk.", {pathArg}, [&] { QdFile::WriteAllBytes(filePath, blob); });
}

// The numbered copy outlasts later saves, which overwrite only the previous one. Unlike in
// KeepPrevious, a failure to copy stops the operation before anything is written.
void ProfileFile::Replace(const UserProfileDto& dto) const {
    if (fs::exists(filePath)) {
        recovery.SetAside(filePath, ReplacedLabel);
    }
    Write(dto);
}

// True does not promise that Read finds a profile, since damaged copies count too.
bool ProfileFile::Exists() const {
    return fs::exists(filePath) || !recovery.CopiesOf(filePath).empty();
}

void ProfileFile::KeepPrevious() const {
    try {
        if (fs::exists(filePath)) {
            recovery.Keep(filePath, PreviousLabel);
        }
    } catch (const fs::filesystem_error&) {
        // Saving without a spare is better than not saving.
        logger->Warning("Unable to keep the previous UserProfile.", {Arg::Exception(std::current_exception())});
    }
}

void ProfileFile::Delete() const {
    fs::remove(filePath);
    // If the copies stayed, the next Read would restore the profile from one of them.
    recovery.DeleteAll();
}

} // namespace Quandrel::Games::Vtx::Infrastructure
