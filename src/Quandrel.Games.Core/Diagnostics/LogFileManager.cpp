#include "Quandrel.Games.Core/Diagnostics/LogFileManager.h"

#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Text/Strings.h"

#include <fmt/core.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace Quandrel::Games {

namespace {

namespace fs = std::filesystem;

std::optional<LogFileManager> instance;

template <class Iterator = fs::directory_iterator>
std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : Iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

std::vector<fs::path> LogsBelow(const fs::path& folder) {
    return FilesIn<fs::recursive_directory_iterator>(folder, ".log");
}

/// Builds a zip archive in memory.
class ZipWriter {
public:
    ZipWriter() {
        Require(archive != nullptr);
        zip_source_keep(buffer.get()); // the archive has taken the first reference
    }

    void Add(const std::string& name, const fs::path& file) {
        zip_source_t* content = zip_source_file(archive.get(), file.c_str(), 0, -1);
        if (content == nullptr || zip_file_add(archive.get(), name.c_str(), content, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(content);
            Require(false);
        }
    }

    Bytes Finish() {
        if (zip_get_num_entries(archive.get(), 0) == 0) {
            return EmptyArchive();
        }

        Require(zip_close(archive.get()) == 0);
        std::ignore = archive.release();

        zip_stat_t status{};
        Require(zip_source_stat(buffer.get(), &status) == 0 && zip_source_open(buffer.get()) == 0);
        Bytes bytes(status.size);
        const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), bytes.size());
        zip_source_close(buffer.get());
        Require(read == std::ssize(bytes));
        return bytes;
    }

private:
    /// Only the closing record; the library writes nothing at all for an archive without entries.
    static Bytes EmptyArchive() {
        Bytes bytes{'P', 'K', 5, 6};
        bytes.resize(22);
        return bytes;
    }

    void Require(bool succeeded) const {
        if (!succeeded) {
            throw QdException(fmt::format("Unable to zip the log files. {}", archive ? zip_strerror(archive.get()) : ""));
        }
    }

    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer{zip_source_buffer_create(nullptr, 0, 0, nullptr),
                                                                     zip_source_free};
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive{zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                           zip_discard};
};

void TrimToCurrentRun(const fs::path& file) {
    const std::vector<std::string> lines = Split(QdFile::ReadAllText(file), "\n");
    const auto closingLine =
        std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) { return line.starts_with("**********"); });

    constexpr std::ptrdiff_t BannerLines = 3;
    const std::ptrdiff_t start = (lines.rend() - closingLine) - BannerLines;
    if (start <= 0) {
        return;
    }

    // In place, because an appender may have the file open and would go on writing to a replaced one.
    std::ofstream trimmed(file, std::ios::binary);
    trimmed.exceptions(std::ios::failbit | std::ios::badbit);
    trimmed << EnsureHasSuffix(Join("\n", std::span(lines).subspan(start)), "\n") << std::flush;
}

} // namespace

void LogFileManager::Initialise(const fs::path& dirPath) {
    fs::create_directories(dirPath);
    instance.emplace(dirPath);
    DeleteAllZipFiles(dirPath);
}

const std::optional<LogFileManager>& LogFileManager::Instance() {
    return instance;
}

void LogFileManager::DeleteAllZipFiles(const fs::path& dirPath) {
    for (const fs::path& file : FilesIn(dirPath, ".zip")) {
        std::error_code error;
        fs::remove(file, error);
        if (error) {
            std::cerr << fmt::format("Unable to delete zipped log files at path: {0}\n{1}\n", file.string(), error.message());
        }
    }
}

void LogFileManager::Clear() const {
    for (const fs::path& file : FilesIn(dirPath, ".log")) {
        fs::remove(file);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(dirPath)) {
        if (entry.is_directory()) {
            fs::remove(entry.path());
        }
    }
}

Bytes LogFileManager::GetAllZipped() const {
    ZipWriter zip;
    for (const fs::path& file : LogsBelow(dirPath)) {
        zip.Add(fs::relative(file, dirPath).generic_string(), file);
    }
    return zip.Finish();
}

void LogFileManager::TrimAllToCurrentRun() const {
    std::ranges::for_each(LogsBelow(dirPath), TrimToCurrentRun);
}

} // namespace Quandrel::Games
