#include "Infrastructure/Storage/Local/ProfileFile.h"

#include "Infrastructure/Storage/UserProfileDtoDeserialiser.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Security/AesEncryptor.h"
#include "Quandrel.Core/Security/HmacSha256Helpers.h"

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

namespace fs = std::filesystem;

constexpr AesEncryptor Encryptor(100);
constexpr auto PreviousLabel = "previous";
constexpr auto DamagedLabel = "damaged";

} // namespace

ProfileFile::ProfileFile(const StorageLocation& location)
    : filePath(location.DataPath() / HmacSha256Helpers::GetHexHash(location.DeviceId, "UserProfile")),
      recovery(location.Recovery()),
      password(location.DeviceId + location.PasswordSuffix),
      logger(QdLog::GetForTag(LogTag)) {}

fs::path ProfileFile::PreviousPath() const {
    return recovery.PathOf(filePath, PreviousLabel);
}

Ref<UserProfileDto> ProfileFile::Read() const {
    try {
        if (!fs::exists(filePath)) {
            logger->Debug("Unable to find UserProfile at path: " + filePath.string());
            return nullptr;
        }

        Ref<UserProfileDto> dto = Decode(filePath);
        if (!dto) {
            dto = Recover();
        }

        // A conversion may have to leave parts out, and its result is saved at once.
        if (dto && dto->ProfileVersion() < UserProfileDto_v16::Version) {
            recovery.SetAside(filePath, Format("v{0:00}", dto->ProfileVersion()));
        }
        return dto;
    } catch (const fs::filesystem_error&) {
        logger->Error("Unable to read UserProfile bytes.",
                      {Arg::String("path", filePath.string()), Arg::Exception(std::current_exception())});
        throw;
    }
}

Ref<UserProfileDto> ProfileFile::Decode(const fs::path& path) const {
    const Bytes blob = QdFile::ReadAllBytes(path);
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

Ref<UserProfileDto> ProfileFile::Recover() const {
    const bool hasPrevious = fs::exists(PreviousPath());
    Ref<UserProfileDto> previous = hasPrevious ? Decode(PreviousPath()) : nullptr;

    recovery.SetAside(filePath, DamagedLabel);
    if (previous) {
        logger->Warning("The UserProfile was damaged. Using the previous one.");
        QdFile::WriteAllBytes(filePath, QdFile::ReadAllBytes(PreviousPath()));
        return previous;
    }

    if (hasPrevious) {
        recovery.SetAside(PreviousPath(), DamagedLabel);
    }
    fs::remove(filePath);
    return nullptr;
}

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

    KeepPrevious();
    logger->Debug("*** WriteBytesToDisk", {Arg::Long("length", std::ssize(blob)), pathArg});
    WriteStep("Unable to write UserProfile to disk.", {pathArg}, [&] { QdFile::WriteAllBytes(filePath, blob); });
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
    recovery.DeleteAll();
}

} // namespace Quandrel::Games::Vtx::Infrastructure
