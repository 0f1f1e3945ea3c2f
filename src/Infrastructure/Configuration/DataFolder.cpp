#include "Infrastructure/Configuration/DataFolder.h"

#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Text/Strings.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>
#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

/// Not from the game's generator, whose draws follow a seed.
std::string NewDeviceId() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

} // namespace

DataFolder::DataFolder(std::filesystem::path folder) : path(std::move(folder)) {
    std::filesystem::create_directories(path);

    lockFile = ::open((path / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lockFile < 0) {
        throw std::system_error(errno, std::generic_category(), fmt::format("Unable to use the folder '{}'", path.string()));
    }

    // The system lifts the lock however the process ends. A file system without locks is no reason not to play.
    if (::flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(lockFile);
        throw QdException(fmt::format("Spinzy is already running with the data folder '{}'.", path.string()));
    }
}

DataFolder::~DataFolder() {
    ::close(lockFile);
}

std::string DataFolder::DeviceId() const {
    const std::filesystem::path file = path / "device-id";
    std::string id = std::filesystem::exists(file) ? Trim(QdFile::ReadAllText(file)) : "";
    if (id.empty()) {
        id = NewDeviceId();
        QdFile::WriteAllText(file, id + "\n");
    }
    return id;
}

} // namespace Quandrel::Games::Vtx::Infrastructure
