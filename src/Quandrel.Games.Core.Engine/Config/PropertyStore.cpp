/*
 * Looks up and writes the stored parts of a property, each under the property's key plus a suffix,
 * and remembers what was saved last.
 */
#include "Quandrel.Games.Core.Engine/Config/PropertyStore.h"

#include <utility>

namespace Quandrel::Games {

PropertyStore::PropertyStore(std::string baseName, Ref<Engine::StoredSettings> settings)
    : baseName(std::move(baseName)), settings(std::move(settings)) {}

bool PropertyStore::HasValue(const std::string& name) const {
    const auto has = [&](const char* suffix) { return settings->Has(KeyOf(name) + suffix); };
    return has("") || (has(".min") && has(".max")) || (has(".x") && has(".y"));
}

void PropertyStore::Save(const std::string& key, Saved saved) {
    const auto last = cache.find(key);
    // The type counts too: an enumeration and an int can store the same number, but LoadValue
    // casts the cached value to its exact type.
    if (last != cache.end() && last->second.Value.type() == saved.Value.type() && last->second.Stored == saved.Stored) {
        return;
    }

    for (const auto& [suffix, value] : saved.Stored) {
        settings->Set(key + suffix, value);
    }
    settings->Save();
    cache.insert_or_assign(key, std::move(saved));
}

} // namespace Quandrel::Games
