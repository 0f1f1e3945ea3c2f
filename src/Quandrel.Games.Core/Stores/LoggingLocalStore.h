#pragma once

#include "Quandrel.Core/IO/ILocalStore.h"
#include "Quandrel.Core/Lifetime/Ref.h"

namespace Quandrel::Games {

/// Logs every operation on another store with its value. For diagnosis only, as the values are not hidden.
class LoggingLocalStore final : public ILocalStore {
public:
    explicit LoggingLocalStore(Ref<ILocalStore> inner) : inner(std::move(inner)) {}

    void Delete(const std::string& name) override;
    void DeleteAll() override;
    std::optional<std::string> Get(const std::string& name) override;
    bool Has(const std::string& name) override;
    void Set(const std::string& name, const std::string& value) override;
    std::optional<std::string> TryGet(const std::string& name) override;
    void ReadAhead(const std::string& name) override { inner->ReadAhead(name); }

private:
    Ref<ILocalStore> inner;
};

} // namespace Quandrel::Games
