#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// The files that come with the game, by their path (with its extension) in the folder "resources" beside the executable.
namespace Quandrel::Engine::Resources {

const std::filesystem::path& Root();
void SetRoot(std::filesystem::path root);

std::filesystem::path PathOf(std::string_view resourcePath);
bool Exists(std::string_view resourcePath);
std::optional<std::string> Read(std::string_view resourcePath);

/// A file's bytes, which come from the disk's cache only as they are touched, for as long as this lives. The files that come
/// with the game do not change while it runs.
class MappedFile {
public:
    MappedFile(void* start, std::size_t size) : start(start), size(size) {}
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view Bytes() const { return {static_cast<const char*>(start), size}; }

private:
    void* start;
    std::size_t size;
};

/// Which of a mapped file's pages are in the process's memory: those touched so far, or all of them from the mapping on, so
/// that how far it has been read no longer changes how much memory it takes.
enum class Paging { AsTouched, Whole };

/// For a large file that is read a little at a time; none when it is missing or cannot be mapped.
std::unique_ptr<const MappedFile> Map(std::string_view resourcePath, Paging paging = Paging::AsTouched);
/// The same for a file by its whole path, which leaves the root alone and so can be used on any thread. Mapping it whole reads
/// it all at once: about 0.1 ms a megabyte when it is in the disk's cache.
std::unique_ptr<const MappedFile> MapFile(const std::filesystem::path& path, Paging paging = Paging::AsTouched);

/// A file's first and last bytes: all of it in each when it is shorter.
struct FileEnds {
    std::string Start;
    std::string End;
};

/// Reads a file's ends, by its whole path, without mapping it, which for a look at a small part of it costs more than reading
/// that part. Any thread may use it; none when the file is missing.
std::optional<FileEnds> ReadEnds(const std::filesystem::path& path, std::size_t startSize, std::size_t endSize);

} // namespace Quandrel::Engine::Resources
