#pragma once

#include "Quandrel.Core/Text/Bytes.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace Quandrel::Games {

/// Housekeeping of the folder that holds the "*.log" files. File system errors reach the caller.
class LogFileManager {
public:
    explicit LogFileManager(std::filesystem::path dirPath) : dirPath(std::move(dirPath)) {}

    /// Creates the folder, makes its manager the instance and deletes old zip files.
    static void Initialise(const std::filesystem::path& dirPath);

    /// Empty until `Initialise`.
    static const std::optional<LogFileManager>& Instance();

    /// A file that cannot be deleted is reported on standard error.
    static void DeleteAllZipFiles(const std::filesystem::path& dirPath);

    const std::filesystem::path& DirPath() const { return dirPath; }

    /// Deletes the logs directly in the folder, and its subfolders, which must be empty.
    void Clear() const;

    /// A zip archive of the logs in the folder and below it.
    Bytes GetAllZipped() const;

    /// Cuts every log back to its last banner.
    void TrimAllToCurrentRun() const;

private:
    std::filesystem::path dirPath;
};

} // namespace Quandrel::Games
