#pragma once

#include "Assets/Atlas.h"

#include <map>
#include <string>
#include <vector>

namespace Quandrel::Assets {

/// The atlases and whole textures of one manifest file.
struct Manifest {
    Path File;
    std::vector<Atlas> Atlases;
};

/// Everything that a folder of manifests describes, checked and packed. docs/assets.md gives the format.
struct Manifests {
    std::vector<Manifest> Files;

    /// The header that declares each type that a lookup takes as its key.
    std::map<std::string, std::string> KeyHeaders;

    static Manifests Read(const Path& folder);
};

} // namespace Quandrel::Assets
