#include "Quandrel.Games.Core/Stores/FileLocalStore.h"

#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games {

namespace {

namespace fs = std::filesystem;

constexpr auto ByteOrderMark = "\xEF\xBB\xBF";

void LogFailure(const std::string& message) {
    QdLog::GetForTag("LocalStore")->Error(message, std::current_exception());
}

} // namespace

FileLocalStore::FileLocalStore(fs::path dirPath) : dirPath(std::move(dirPath)) {
    fs::create_directories(this->dirPath);
}

void FileLocalStore::Delete(const std::string& name) {
    fs::remove(dirPath / name);
}

void FileLocalStore::DeleteAll() {
    try {
        fs::remove_all(dirPath);
    } catch (const fs::filesystem_error&) {
        LogFailure("Unable to DeleteAll local files at: " + dirPath.string());
    }
}

std::optional<std::string> FileLocalStore::Get(const std::string& name) {
    return QdFile::ReadAllText(dirPath / name);
}

bool FileLocalStore::Has(const std::string& name) {
    return fs::is_regular_file(dirPath / name);
}

void FileLocalStore::Set(const std::string& name, const std::string& value) {
    try {
        fs::create_directories(dirPath);
    } catch (const fs::filesystem_error&) {
        LogFailure("Unable to create directory at path: " + dirPath.string());
    }
    QdFile::WriteAllText(dirPath / name, ByteOrderMark + value);
}

} // namespace Quandrel::Games
