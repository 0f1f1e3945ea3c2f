#pragma once

#include "Quandrel.Core/IO/ILocalStore.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <unordered_map>

namespace Quandrel::Games {

/// Hides the names and values of another store under a secret of the device. Get throws for a damaged entry.
class EncryptedLocalStore final : public ILocalStore {
public:
    EncryptedLocalStore(std::string cryptoKey, Ref<ILocalStore> inner)
        : cryptoKey(std::move(cryptoKey)), inner(std::move(inner)) {}

    static std::string GetDebugName(const std::string& name, const std::string& encryptedName) {
        return "_" + name + "_" + encryptedName + ".txt";
    }

    /// The name of the entry in the inner store.
    const std::string& GetEncryptedName(const std::string& name);

    void Delete(const std::string& name) override;
    void DeleteAll() override;
    std::optional<std::string> Get(const std::string& name) override;
    bool Has(const std::string& name) override;
    void Set(const std::string& name, const std::string& value) override;

private:
    std::string GetPassword(const std::string& name) const { return cryptoKey + name; }

    std::string cryptoKey;
    Ref<ILocalStore> inner;
    std::unordered_map<std::string, std::string> encryptedNames;
};

} // namespace Quandrel::Games
