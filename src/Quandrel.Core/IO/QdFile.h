#pragma once

#include "Quandrel.Core/Text/Bytes.h"

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files. Every failure throws std::filesystem::filesystem_error.
namespace Quandrel::QdFile {

/// Only a regular file, or a link to one: anything else throws at once.
Bytes ReadAllBytes(const std::filesystem::path& path);

/// UTF-8, with or without a byte-order mark.
std::string ReadAllText(const std::filesystem::path& path);

/// Writes a temporary file, syncs it and renames it, so that whatever happens the path holds the old content or the new.
void WriteAllBytes(const std::filesystem::path& path, ByteView bytes);
void WriteAllText(const std::filesystem::path& path, std::string_view text);

} // namespace Quandrel::QdFile
