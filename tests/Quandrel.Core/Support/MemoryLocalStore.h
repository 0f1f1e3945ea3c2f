#pragma once

#include "Quandrel.Core/IO/ILocalStore.h"

#include <map>

namespace Quandrel::Testing {

/// A local store whose entries a test can look at and change.
class MemoryLocalStore final : public ILocalStore {
public:
    void Delete(const std::string& name) override { Entries.erase(name); }
    void DeleteAll() override { Entries.clear(); }
    bool Has(const std::string& name) override { return Entries.contains(name); }
    void Set(const std::string& name, const std::string& value) override { Entries[name] = value; }

    std::optional<std::string> Get(const std::string& name) override {
        return Has(name) ? std::optional(Entries.at(name)) : std::nullopt;
    }

    std::map<std::string, std::string> Entries;
};

} // namespace Quandrel::Testing
