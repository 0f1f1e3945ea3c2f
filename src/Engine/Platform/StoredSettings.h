#pragma once

#include "Quandrel.Core/Lifetime/Object.h"

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Quandrel::Engine {

/// Numbers and texts by key, kept in a plain file from one run to the next.
class StoredSettings final : public Object {
public:
    using Value = std::variant<int, float, std::string>;

    /// A file that is missing or corrupt counts as empty.
    explicit StoredSettings(std::filesystem::path file);

    bool Has(const std::string& key) const { return values.contains(key); }

    /// `fallback` when the key holds nothing, or a value of another kind.
    template <typename T>
    T Get(const std::string& key, T fallback) const {
        const auto entry = values.find(key);
        const T* const value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }

    void Set(const std::string& key, Value value) { values[key] = std::move(value); }

    /// Writes the file; throws when it cannot.
    void Save() const;

private:
    std::filesystem::path file;
    std::map<std::string, Value> values;
};

} // namespace Quandrel::Engine
