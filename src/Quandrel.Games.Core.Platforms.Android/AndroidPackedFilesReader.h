#pragma once

#include "Quandrel.Games.Core.Engine/IO/PackedFilesReader.h"

namespace Quandrel::Games {

/// Reads a packed file, and gives up on one that takes ten seconds of real time.
class AndroidPackedFilesReader final : public IPackedFilesReader {
public:
    Bytes Read(const std::string& path) override;
};

} // namespace Quandrel::Games
