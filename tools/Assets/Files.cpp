/*
 * Reads, replaces and lists files, and words source errors with file and line; reading and writing
 * report failure by throwing.
 */
#include "Assets/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Quandrel::Assets {

SourceError::SourceError(const Place& place, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: error: {}", place.File.string(), place.Line, message)) {}

std::string ReadFile(const Path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot read " + file.string());
    }

    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    // Made absolute first, since a bare file name has an empty parent path.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());

    // The thread id keeps two writers of one file from sharing a draft. The draft lies beside its
    // target because a rename cannot cross file systems.
    const Path draft = fmt::format("{}.{}.part", file.string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    stream.close();
    // Tested after closing, since buffered bytes may fail only then; the old file is still
    // untouched.
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }

    std::filesystem::rename(draft, file);
}

void WriteFileIfChanged(const Path& file, std::string_view bytes) {
    if (!std::filesystem::exists(file) || ReadFile(file) != bytes) {
        WriteFile(file, bytes);
    }
}

std::vector<Path> FilesUnder(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder)) {
        return files;
    }

    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }

    // Directory iteration has no specified order.
    std::ranges::sort(files);
    return files;
}

} // namespace Quandrel::Assets
