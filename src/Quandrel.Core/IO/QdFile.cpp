/*
 * Reads and writes whole files through POSIX descriptors, each closed when its Descriptor goes out
 * of scope. Apart from close, the calls on a descriptor go through Checked, which either returns a
 * usable result or throws with the path and the cause. Reading checks the kind of file before
 * taking any bytes. Writing fills a neighbouring file, syncs it, renames it over the target and
 * then syncs the folder, and the order of these steps matters.
 */
#include "Quandrel.Core/IO/QdFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Quandrel::QdFile {

namespace {

namespace fs = std::filesystem;

/// An open file or folder. Streams neither sync nor say why they failed.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : path(path) {
        // The mode counts only when O_CREAT makes the file. If opening throws, the destructor does
        // not run, so -1 is never closed.
        number = Checked("open", [&] { return ::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR); });
    }

    // A copy would close the same number twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(number); }

    Bytes ReadToEnd() const {
        Bytes bytes;
        std::array<std::uint8_t, 16'384> buffer;
        // A read may bring less than the buffer holds, and only 0 means the end: 20,000 bytes may
        // come as 16,384, then 3,616, then 0.
        while (const auto count = Checked("read", [&] { return ::read(number, buffer.data(), buffer.size()); })) {
            bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + count);
        }
        return bytes;
    }

    void Write(ByteView bytes) const {
        while (!bytes.empty()) {
            const auto count = Checked("write", [&] { return ::write(number, bytes.data(), bytes.size()); });
            // The system may accept only part of the bytes, so the rest goes round again.
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        }
    }

    void Sync() const {
        Checked("sync", [&] { return ::fsync(number); });
    }

    void RequireRegular() const {
        struct stat status{};
        Checked("inspect", [&] { return ::fstat(number, &status); });
        if (!S_ISREG(status.st_mode)) {
            const auto error = S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument;
            throw fs::filesystem_error("Unable to read what is not a file", path, std::make_error_code(error));
        }
    }

private:
    template <class Call>
    std::invoke_result_t<Call> Checked(const std::string& verb, Call call) const {
        while (true) {
            if (const auto result = call(); result >= 0) {
                return result;
            }
            // A call broken off by a signal is simply repeated; errno is read before anything else
            // can change it.
            if (const std::error_code error(errno, std::generic_category()); error != std::errc::interrupted) {
                throw fs::filesystem_error("Unable to " + verb, path, error);
            }
        }
    }

    fs::path path;
    int number = -1;
};

} // namespace

Bytes ReadAllBytes(const fs::path& path) {
    // Without waiting: a pipe would wait for a writer, and a device might never end.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    // Asks the open descriptor rather than the path, so the file inspected is the one that is
    // read.
    file.RequireRegular();
    return file.ReadToEnd();
}

std::string ReadAllText(const fs::path& path) {
    return ToUTF8String(ReadAllBytes(path), true);
}

void WriteAllBytes(const fs::path& path, ByteView bytes) {
    // "a.json" becomes "a.json.tmp" in the same folder, as a rename cannot cross file systems.
    const fs::path temporary = fs::path(path) += ".tmp";
    try {
        const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(bytes);
        // Must come before the rename, or a power cut could leave the new name on incomplete
        // content.
        file.Sync();
        fs::rename(temporary, path);
    } catch (const fs::filesystem_error&) {
        // Taking an error code keeps a failed removal from replacing the exception that is
        // rethrown.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }

    // The new name is only safe from a power cut once its folder is synced too.
    Descriptor(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void WriteAllText(const fs::path& path, std::string_view text) {
    WriteAllBytes(path, ToUTF8Bytes(text));
}

} // namespace Quandrel::QdFile
