#pragma once

#include "Engine/Platform/Resources.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Lifetime/Object.h"

#include <string>

namespace Quandrel::Games {

class IFileReader : public virtual Object {
public:
    /// Throws `std::filesystem::filesystem_error` for a file that is missing or cannot be read.
    virtual Bytes Read(const std::string& path) = 0;
};

/// Reads the files that are packed with the game.
class IPackedFilesReader : public IFileReader {};

/// Reads them from the resource folder.
class PackedFilesReader final : public IPackedFilesReader {
public:
    Bytes Read(const std::string& path) override { return QdFile::ReadAllBytes(Engine::Resources::PathOf(path)); }
};

} // namespace Quandrel::Games
