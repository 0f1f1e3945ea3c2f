/*
 * Keeps entries in memory in front of the inner store, to which each change is passed on at once.
 */
#include "Quandrel.Games.Core/Stores/CachingLocalStore.h"

#include <utility>

namespace Quandrel::Games {

void CachingLocalStore::Delete(const std::string& name) {
    cache.erase(name);
    inner->Delete(name);
}

void CachingLocalStore::DeleteAll() {
    cache.clear();
    inner->DeleteAll();
}

std::optional<std::string> CachingLocalStore::Get(const std::string& name) {
    if (!cache.contains(name)) {
        // An entry found missing is cached as empty too, until a change to it drops or replaces
        // that; if the read throws, nothing is cached.
        cache.emplace(name, inner->Get(name));
    }
    return cache.at(name);
}

bool CachingLocalStore::Has(const std::string& name) {
    return TryGet(name).has_value();
}

void CachingLocalStore::Set(const std::string& name, const std::string& value) {
    cache[name] = value;
    inner->Set(name, value);
}

void CachingLocalStore::SetFrom(const std::string& name, std::function<std::string()> make) {
    cache.erase(name);
    inner->SetFrom(name, std::move(make));
}

std::optional<std::string> CachingLocalStore::TryGet(const std::string& name) {
    // Asking Has first keeps a missing entry out of the cache, so the inner store is asked again
    // next time.
    return cache.contains(name) || inner->Has(name) ? Get(name) : std::nullopt;
}

void CachingLocalStore::ReadAhead(const std::string& name) {
    if (!cache.contains(name)) {
        inner->ReadAhead(name);
    }
}

} // namespace Quandrel::Games
