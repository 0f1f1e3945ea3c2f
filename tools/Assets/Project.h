#pragma once

#include "Assets/Cache.h"
#include "Assets/Files.h"

namespace Quandrel::Assets {

/// Where the sources are, and the cache that goes with them.
struct Project {
    Path Root;
    Assets::Cache Cache;

    /// A folder of assets/, such as "Audio".
    Path Sources(std::string_view folder) const { return Root / "assets" / folder; }

    /// The folder of the font packages.
    Path Fonts() const { return Root / "node_modules/@expo-google-fonts"; }
};

} // namespace Quandrel::Assets
