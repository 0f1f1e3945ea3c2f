#pragma once

#include <filesystem>
#include <initializer_list>

namespace Quandrel {

namespace QdPath {

/// Joins from left to right; a rooted part replaces all before it, and an empty one adds nothing.
std::filesystem::path Combine(std::initializer_list<std::filesystem::path> parts);

/// The absolute path of the folder that holds a path. Throws for a root.
std::filesystem::path GetDirPath(const std::filesystem::path& path);

} // namespace QdPath

namespace QdDirectory {

/// Deletes everything in a folder but not the folder, which must exist.
void Empty(const std::filesystem::path& path);

} // namespace QdDirectory

} // namespace Quandrel
