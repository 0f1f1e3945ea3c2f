#include "Infrastructure/Storage/Local/FsUserProfileDtoStore.h"

#include "Quandrel.Core/Logging/QdLog.h"

#include <exception>
#include <memory>
#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

FsUserProfileDtoStore::FsUserProfileDtoStore(const Ref<IScope>& scope, const StorageLocation& location)
    : QdBase(scope),
      logger(QdLog::GetForTag(ProfileFile::LogTag)),
      location(location),
      file(location),
      threadedSaver([this](const UserProfileDto& dto) { WithFile([&](const ProfileFile& it) { it.Write(dto); }); }, logger) {}

Ref<UserProfileDto> FsUserProfileDtoStore::Load() {
    const auto read = std::exchange(ahead, std::nullopt);
    // A record that could not be written is newer than the file.
    if (const auto unwritten = threadedSaver.Flush()) {
        return unwritten;
    }
    return read ? read->get() : ReadFile();
}

void FsUserProfileDtoStore::ReadAhead() {
    // The read must see every save before it, and one that could not be written is what a load gives.
    if (threadedSaver.Flush()) {
        return;
    }
    const auto read = std::make_shared<std::promise<Ref<UserProfileDto>>>();
    ahead = read->get_future().share();
    reader
        .Run<bool>([this, read] {
            try {
                read->set_value(ReadFile());
            } catch (...) {
                read->set_exception(std::current_exception());
            }
            return true;
        })
        .DiscardOutcome();
}

Task<Ref<UserProfileDto>> FsUserProfileDtoStore::LoadAsync() {
    DropReadAhead();
    if (const auto unwritten = threadedSaver.Flush()) {
        co_return unwritten;
    }
    co_return co_await reader.Run<Ref<UserProfileDto>>([this] { return ReadFile(); });
}

Ref<UserProfileDto> FsUserProfileDtoStore::ReadFile() {
    return WithFile([this](const ProfileFile& it) { return it.Read(search); });
}

Ref<UserProfileDto> FsUserProfileDtoStore::Refuse() {
    DropReadAhead();
    return RefuseUnwritten() ? ReadFile() : nullptr;
}

Task<Ref<UserProfileDto>> FsUserProfileDtoStore::RefuseAsync() {
    DropReadAhead();
    if (!RefuseUnwritten()) {
        co_return nullptr;
    }
    co_return co_await reader.Run<Ref<UserProfileDto>>([this] { return ReadFile(); });
}

bool FsUserProfileDtoStore::RefuseUnwritten() {
    // A record that could not be written was given in place of the file, and the file comes next.
    if (threadedSaver.Flush()) {
        threadedSaver.Discard();
        return true;
    }
    return WithFile([this](const ProfileFile&) { return search.RefuseFound(); });
}

void FsUserProfileDtoStore::SetAsideData(const std::unordered_set<std::string>& readable) {
    DropReadAhead();
    Flush();
    WithFile([&](const ProfileFile&) {
        const std::filesystem::path folder = location.DataPath();
        if (!std::filesystem::is_directory(folder)) {
            return;
        }
        const RecoveryFolder recovery = location.Recovery();
        const std::vector<std::filesystem::path> held(std::filesystem::directory_iterator(folder), {});
        for (const std::filesystem::path& file : held) {
            if (!readable.contains(file.filename().string())) {
                recovery.MoveIn(file, "unread");
            }
        }
    });
}

bool FsUserProfileDtoStore::Save(const Ref<IVersionedUserProfileDto>& dto) {
    DropReadAhead();
    try {
        threadedSaver.Save(dto.As<UserProfileDto>());
        return true;
    } catch (const std::exception&) {
        logger->Error("Unable to save UserProfile.", std::current_exception());
        return false;
    }
}

void FsUserProfileDtoStore::Replace(const Ref<IVersionedUserProfileDto>& dto) {
    DropReadAhead();
    // The writer rests from here on, and keeps what it could not write in case this fails too.
    const auto unwritten = threadedSaver.Flush();
    threadedSaver.Discard();
    try {
        WithFile([&](const ProfileFile& it) { it.Replace(*dto.As<UserProfileDto>()); });
    } catch (...) {
        if (unwritten) {
            threadedSaver.Save(unwritten);
        }
        throw;
    }
}

void FsUserProfileDtoStore::Delete() {
    DropReadAhead();
    // As for a replacement: the profile stays live should this fail, and what could not be written waits again.
    const auto unwritten = threadedSaver.Flush();
    threadedSaver.Discard();
    try {
        WithFile([](const ProfileFile& it) { it.Delete(); });
    } catch (...) {
        logger->Error("Unable to delete UserProfile.", std::current_exception());
        if (unwritten) {
            threadedSaver.Save(unwritten);
        }
        throw;
    }
}

bool FsUserProfileDtoStore::Exists() {
    try {
        return threadedSaver.Flush() || WithFile([](const ProfileFile& it) { return it.Exists(); });
    } catch (const std::exception&) {
        logger->Error("Unable to test existence of UserProfile.", std::current_exception());
        return false;
    }
}

} // namespace Quandrel::Games::Vtx::Infrastructure
