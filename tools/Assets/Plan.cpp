/*
 * Brings a folder of generated files in line with a plan by comparing keys. A ledger in the folder
 * remembers the key behind each file, so only files that are new, changed or gone are made again,
 * in parallel and through the cache. The ledger is written both before and after that work.
 */
#include "Assets/Plan.h"

#include "Assets/Parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace Quandrel::Assets {

namespace {

constexpr std::string_view LedgerName = ".ledger";

/// The key that each file of the resources was made under.
using Ledger = std::map<std::string, std::string>;

Ledger ReadLedger(const Path& file) {
    Ledger ledger;
    std::istringstream lines(std::filesystem::exists(file) ? ReadFile(file) : "");
    // The name is the rest of the line, so it may contain spaces.
    for (std::string key, name; lines >> key >> std::ws && std::getline(lines, name);) {
        ledger[name] = key;
    }
    return ledger;
}

void WriteLedger(const Path& file, const Ledger& ledger) {
    std::string lines;
    for (const auto& [name, key] : ledger) {
        lines += fmt::format("{} {}\n", key, name);
    }
    WriteFileIfChanged(file, lines);
}

} // namespace

void Plan::Add(std::string file, std::string bytes) {
    // Hashed before the bytes are moved into the closure.
    std::string key = Hash({bytes});
    Outputs.push_back({std::move(file), std::move(key), [bytes = std::move(bytes)] { return bytes; }});
}

size_t CarryOut(const Plan& plan, const Cache& cache, const Path& resources) {
    const Path ledgerFile = resources / LedgerName;
    Ledger built = ReadLedger(ledgerFile);
    Ledger wanted;
    std::vector<const Output*> stale;

    for (const Output& output : plan.Outputs) {
        if (!wanted.emplace(output.File, output.Key).second) {
            throw std::runtime_error("two sources make " + output.File);
        }
        // Indexing adds an empty key for an unlisted file, which differs from the wanted one; the
        // erase below takes it out again.
        if (built[output.File] != output.Key || !std::filesystem::exists(resources / output.File)) {
            stale.push_back(&output);
            built.erase(output.File);
        }
    }

    // Struck off first: a build that is interrupted must not leave new bytes listed under an old key.
    WriteLedger(ledgerFile, built);
    ParallelFor(stale.size(), [&](size_t index) {
        const Output& output = *stale[index];
        WriteFile(resources / output.File, cache.Get(output.Key, output.Make));
    });

    for (const auto& [name, key] : built) {
        if (!wanted.contains(name)) {
            std::filesystem::remove(resources / name);
        }
    }

    // Reached only when all the work succeeded; after a failure, the files struck off are made
    // again next time.
    WriteLedger(ledgerFile, wanted);
    return stale.size();
}

bool IsWhole(const Path& resources) {
    // Looks at presence alone, not at contents; an empty ledger counts as whole.
    return std::ranges::all_of(ReadLedger(resources / LedgerName),
                               [&](const auto& entry) { return std::filesystem::exists(resources / entry.first); });
}

} // namespace Quandrel::Assets
