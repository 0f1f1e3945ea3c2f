#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Assets {

using Path = std::filesystem::path;

/// A line of a source file.
struct Place {
    Path File;
    int Line = 1;
};

/// A fault in a source, worded the way compilers word theirs so that editors can jump to it.
class SourceError : public std::runtime_error {
public:
    SourceError(const Place& place, std::string_view message);
};

std::string ReadFile(const Path& file);

/// Replaces the file in one step, so that a build running beside this one never reads half of it.
void WriteFile(const Path& file, std::string_view bytes);

/// Leaves an up-to-date file alone, so that nothing that depends on it is rebuilt.
void WriteFileIfChanged(const Path& file, std::string_view bytes);

/// The files below a folder in a fixed order; none when there is no such folder. An empty extension takes every file.
std::vector<Path> FilesUnder(const Path& folder, std::string_view extension = "");

} // namespace Quandrel::Assets
