/*
 * Keeps a program-wide table from model type to screen kind, which registrations fill and lookups
 * read by the runtime type of a model.
 */
#include "Presentation/Frame/ScreenRegistry.h"

#include "Quandrel.Core/Logging/QdLog.h"

#include <fmt/format.h>

#include <map>
#include <typeindex>
#include <utility>

namespace Quandrel::Games::Vtx::ScreenRegistry {

namespace {

// Built on first use, so registrations run by static initialisers in other source files find it
// ready in whatever order they run. As a multimap it keeps duplicates, which lets Find report
// them.
std::multimap<std::type_index, ScreenKind>& Kinds() {
    static std::multimap<std::type_index, ScreenKind> kinds;
    return kinds;
}

} // namespace

void Add(const std::type_info& modelType, ScreenKind kind) {
    Kinds().emplace(modelType, std::move(kind));
}

const ScreenKind& Find(const std::type_info& modelType) {
    const std::size_t count = Kinds().count(modelType);
    if (count == 1) {
        return Kinds().find(modelType)->second;
    }

    const std::string modelName = ShortNameOf(modelType);
    QdLog::Error(count == 0 ? "Missing Create method." : "Ambiguous Create method match.", {Arg::String("modelType", modelName)});
    throw QdException(fmt::format("Unable to find the screen for '{}': {} are registered.", modelName, count));
}

// Never throws for a missing or duplicate registration, unlike Find.
std::string NameOf(const std::type_info& modelType) {
    const auto found = Kinds().find(modelType);
    return found != Kinds().end() ? found->second.ClassName : ShortNameOf(modelType);
}

} // namespace Quandrel::Games::Vtx::ScreenRegistry
