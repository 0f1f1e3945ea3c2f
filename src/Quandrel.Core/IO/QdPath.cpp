/*
 * Joins paths, finds the folder that holds a path, and empties folders.
 */
#include "Quandrel.Core/IO/QdPath.h"

#include "Quandrel.Core/Errors/Exceptions.h"

namespace Quandrel {

namespace fs = std::filesystem;

fs::path QdPath::Combine(std::initializer_list<fs::path> parts) {
    fs::path joined;
    for (const fs::path& part : parts) {
        // Joining an empty part would add a separator at the end: "a" would become "a/".
        if (!part.empty()) {
            joined /= part;
        }
    }
    return joined;
}

fs::path QdPath::GetDirPath(const fs::path& path) {
    // Makes a final slash irrelevant: "/a/b" and "/a/b/" both become "/a/b" here, and the result
    // is "/a". A root stays "/" and is refused below.
    const fs::path full = (fs::absolute(path) / "").lexically_normal().parent_path();
    if (!full.has_relative_path()) {
        throw QdInvalidOperationException("No directory contains the path: '" + path.string() + "'");
    }
    return full.parent_path();
}

void QdDirectory::Empty(const fs::path& path) {
    if (!fs::is_directory(path)) {
        throw QdInvalidOperationException("Unable to empty directory. Directory doest not exist at path: '" + path.string() +
                                          "'");
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        fs::remove_all(entry);
    }
}

} // namespace Quandrel
