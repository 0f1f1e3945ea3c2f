#pragma once

#include "Assets/Project.h"

#include <functional>
#include <string>
#include <vector>

namespace Quandrel::Assets {

/// One file of the resources.
struct Output {
    /// Its path below the resources folder.
    std::string File;

    /// The hash of everything that decides its bytes, the version of the code that makes them included.
    std::string Key;

    /// Makes the bytes. It runs on a worker thread, and only when the cache has nothing under the key.
    std::function<std::string()> Make;
};

/// What a build has to produce. Steps fill it quickly and leave the slow work to their outputs.
struct Plan {
    std::vector<Output> Outputs;

    /// A line for everything that the game asks for and that has no source yet.
    std::vector<std::string> Missing;

    /// Adds an output whose bytes are at hand.
    void Add(std::string file, std::string bytes);
};

/// Brings the folder up to date with the plan, and removes what earlier plans had put there. Returns how many files it wrote.
size_t CarryOut(const Plan& plan, const Cache& cache, const Path& resources);

/// Whether every file that the last plan put in the folder is still there.
bool IsWhole(const Path& resources);

} // namespace Quandrel::Assets
