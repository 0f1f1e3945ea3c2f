#pragma once

#include <filesystem>

namespace Quandrel::Testing {

/// Makes every write of the file fail, however often it is tried, until the returned path is removed: a folder that is not
/// empty stands where a write puts the file's temporary copy first, and a failed write cannot remove it as it removes a copy.
inline std::filesystem::path BlockWrites(const std::filesystem::path& file) {
    const std::filesystem::path temporary = std::filesystem::path(file) += ".tmp";
    std::filesystem::create_directories(temporary / "obstacle");
    return temporary;
}

} // namespace Quandrel::Testing
