/*
 * Finds resource files under one process-wide root and reads them whole into a string, mapped into
 * memory, or only at their two ends. Functions that take a resource path go through `PathOf` and
 * so through the root; `MapFile` and `ReadEnds` take a whole path and touch no shared state. A
 * file that cannot be opened gives an empty result rather than an exception.
 */
#include "Engine/Platform/Resources.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

namespace Quandrel::Engine::Resources {

namespace {

std::filesystem::path BesideExecutable() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    return std::filesystem::path(folder ? folder.get() : ".") / "resources";
}

std::filesystem::path& ChosenRoot() {
    // Worked out on first use, even when that use is `SetRoot`. Callers of `Root` hold a reference
    // to this one object, so a later `SetRoot` changes what they see.
    static std::filesystem::path root = BesideExecutable();
    return root;
}

} // namespace

const std::filesystem::path& Root() {
    return ChosenRoot();
}

void SetRoot(std::filesystem::path root) {
    ChosenRoot() = std::move(root);
}

std::filesystem::path PathOf(std::string_view resourcePath) {
    // Written out whole and taken apart once: joining two paths takes the second apart and then the whole again.
    const std::string& root = Root().native();
    std::string whole;
    whole.reserve(root.size() + 1 + resourcePath.size());
    whole.append(root);
    // Root "data" and "fonts/a.ttf" give "data/fonts/a.ttf"; an empty root adds no slash, which
    // would make the path absolute.
    if (!whole.empty() && whole.back() != '/') {
        whole.push_back('/');
    }
    whole.append(resourcePath);
    return std::filesystem::path(std::move(whole));
}

bool Exists(std::string_view resourcePath) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(PathOf(resourcePath), ignored);
}

std::optional<std::string> Read(std::string_view resourcePath) {
    // Read in one piece: a font's baked glyphs run to megabytes, and a growing stream copies them many times over.
    std::ifstream file(PathOf(resourcePath), std::ios::binary | std::ios::ate);
    // Opening a directory for reading can succeed on Linux, so an open stream alone does not prove
    // that this is a regular file.
    if (!file || !Exists(resourcePath)) {
        return std::nullopt;
    }

    // The stream was opened at its end, so its position is the file's size; a failed `tellg` gives
    // -1, which counts as 0.
    std::string content(static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0)), '\0');
    file.seekg(0);
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
    // A read that falls short sets the fail bit, so partial content is never returned.
    if (!file) {
        return std::nullopt;
    }
    return content;
}

MappedFile::~MappedFile() {
    if (size > 0) {
        munmap(start, size);
    }
}

std::unique_ptr<const MappedFile> Map(std::string_view resourcePath, Paging paging) {
    return MapFile(PathOf(resourcePath), paging);
}

std::unique_ptr<const MappedFile> MapFile(const std::filesystem::path& path, Paging paging) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return nullptr;
    }

    // The mapping outlives the descriptor.
    struct stat status{};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        return nullptr;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    const int flags = MAP_PRIVATE | (paging == Paging::Whole ? MAP_POPULATE : 0);
    // `mmap` refuses a length of zero, so an empty file keeps a null start and still yields a
    // `MappedFile`, distinct from the null result of a failure.
    void* start = size > 0 ? mmap(nullptr, size, PROT_READ, flags, file, 0) : nullptr;
    close(file);
    return start == MAP_FAILED ? nullptr : std::make_unique<const MappedFile>(start, size);
}

std::optional<FileEnds> ReadEnds(const std::filesystem::path& path, std::size_t startSize, std::size_t endSize) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return std::nullopt;
    }

    struct stat status{};
    std::optional<FileEnds> ends;
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        const auto size = static_cast<std::size_t>(status.st_size);
        const auto read = [&](std::size_t count, std::size_t from) {
            std::string bytes(count, '\0');
            const ssize_t got = pread(file, bytes.data(), count, static_cast<off_t>(from));
            bytes.resize(static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
            return bytes;
        };
        // Of a 10-byte file, an end of 4 is read from offset 6 and an end of 100 from offset 0;
        // without the limit, the subtraction would wrap.
        const std::size_t endCount = std::min(endSize, size);
        ends = FileEnds{.Start = read(std::min(startSize, size), 0), .End = read(endCount, size - endCount)};
    }
    close(file);
    return ends;
}

} // namespace Quandrel::Engine::Resources
