/*
 * Keeps no state but the folder's path: an entry's name joined to it gives the file that every
 * operation acts on, so nothing is cached between calls.
 */
#include "Quandrel.Games.Core/Stores/FileLocalStore.h"

#include "Quandrel.Core/IO/QdFile.h"

namespace Quandrel::Games {

namespace {

namespace fs = std::filesystem;

constexpr auto ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

FileLocalStore::FileLocalStore(fs::path dirPath) : dirPath(std::move(dirPath)) {
    fs::create_directories(this->dirPath);
}

void FileLocalStore::Delete(const std::string& name) {
    // Removing a file that is not there is no error, so deleting an absent entry does nothing.
    fs::remove(dirPath / name);
}

void FileLocalStore::DeleteAll() {
    fs::remove_all(dirPath);
}

std::optional<std::string> FileLocalStore::Get(const std::string& name) {
    return QdFile::ReadAllText(dirPath / name);
}

bool FileLocalStore::Has(const std::string& name) {
    return fs::is_regular_file(dirPath / name);
}

void FileLocalStore::Set(const std::string& name, const std::string& value) {
    // The folder goes with everything in it, and comes back with the next entry.
    fs::create_directories(dirPath);
    QdFile::WriteAllText(dirPath / name, ByteOrderMark + value);
}

} // namespace Quandrel::Games
