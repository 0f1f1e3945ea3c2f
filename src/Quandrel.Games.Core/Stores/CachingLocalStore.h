#pragma once

#include "Quandrel.Core/IO/ILocalStore.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <unordered_map>

namespace Quandrel::Games {

/// Reads each entry of another store at most once, and reads ahead only an entry that it has not read.
class CachingLocalStore final : public ILocalStore {
public:
    explicit CachingLocalStore(Ref<ILocalStore> inner) : inner(std::move(inner)) {}

    void Delete(const std::string& name) override;
    void DeleteAll() override;
    std::optional<std::string> Get(const std::string& name) override;
    bool Has(const std::string& name) override;
    void Set(const std::string& name, const std::string& value) override;
    /// The inner store may make the text later, and is asked for it at the next read.
    void SetFrom(const std::string& name, std::function<std::string()> make) override;
    std::optional<std::string> TryGet(const std::string& name) override;
    void ReadAhead(const std::string& name) override;

private:
    Ref<ILocalStore> inner;
    std::unordered_map<std::string, std::optional<std::string>> cache;
};

} // namespace Quandrel::Games
