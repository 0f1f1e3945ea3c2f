/*
 * Keeps the server's records as files in one folder and guards them with a lock on the folder
 * itself. The constructor takes the lock and the destructor gives it up, so a read and the write
 * that follows belong together only within the life of one object.
 */
#include "Client.Platforms.Desktop/Server/StateFolder.h"

#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Security/HmacSha256Helpers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

namespace fs = std::filesystem;

StateFolder::StateFolder(fs::path folder) : path(std::move(folder)) {
    fs::create_directories(path);
    descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        throw fs::filesystem_error("Unable to open the folder", path, std::error_code(errno, std::generic_category()));
    }

    // Every object opens the folder for itself, so the lock also holds between threads of one
    // process. A signal can interrupt the wait, which then starts again.
    while (::flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
    }
}

StateFolder::~StateFolder() {
    ::close(descriptor);
}

void StateFolder::AppendLine(const std::string& name, const std::string& line) const {
    std::ofstream file(path / name, std::ios::app);
    // Throws at once if the file did not open. The flush below makes a failed write show here, not
    // unnoticed in the destructor.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << line << '\n' << std::flush;
}

void StateFolder::Delete(const std::string& name) const {
    fs::remove(path / name);
}

std::string StateFolder::NameFor(const std::string& kind, const std::string& id) {
    constexpr std::size_t HashDigits = 24;
    return kind + '-' + HmacSha256Helpers::GetHexHash(kind, id).substr(0, HashDigits) + ".json";
}

std::optional<std::string> StateFolder::TryRead(const std::string& name) const {
    return fs::exists(path / name) ? std::optional(QdFile::ReadAllText(path / name)) : std::nullopt;
}

void StateFolder::Write(const std::string& name, const std::string& text) const {
    QdFile::WriteAllText(path / name, text);
}

void StateFolder::SetAside(const std::string& name) const {
    // Replaces an earlier damaged copy of the same name.
    fs::rename(path / name, path / (name + ".damaged"));
}

} // namespace Quandrel::Games::Vtx::Desktop
