#pragma once

#include <cstddef>
#include <set>
#include <string>

namespace Quandrel::Engine {

/// Flaws of the content that the game has worked around, gathered for the tools that check it. Main thread only.
struct ContentReport {
    std::set<std::string> Missing;   ///< Resources, sprites, text ids and glyphs.
    std::set<std::string> Overflows; ///< Labels whose text does not fit.

    static void AddMissing(std::string what);
    /// How many times something has been reported missing, for work that is kept only when it reported nothing.
    static std::size_t MissingReports();
    static void AddOverflow(std::string what);

    /// What has been added since the last call.
    static ContentReport Take();
};

} // namespace Quandrel::Engine
