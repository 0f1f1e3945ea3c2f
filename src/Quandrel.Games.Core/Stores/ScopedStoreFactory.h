#pragma once

#include "Quandrel.Core/IO/ILocalNameValueStore.h"
#include "Quandrel.Core/IO/ILocalStore.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <string>
#include <utility>

namespace Quandrel::Games {

/// Gives each service a name-value store of its own. Two stores of one scope share their entries.
class IScopedLocalNameValueStoreFactory : public virtual Object {
public:
    virtual Ref<ILocalNameValueStore> Create(const std::string& scope) = 0;
};

class ScopedLocalNameValueStoreFactory final : public IScopedLocalNameValueStoreFactory {
public:
    explicit ScopedLocalNameValueStoreFactory(Ref<ILocalStore> localStore) : localStore(std::move(localStore)) {}

    Ref<ILocalNameValueStore> Create(const std::string& scope) override;

private:
    Ref<ILocalStore> localStore;
};

/// For a user of stores whose values are not to be remembered.
class NullScopedLocalNameValueStoreFactory final : public IScopedLocalNameValueStoreFactory {
public:
    Ref<ILocalNameValueStore> Create(const std::string&) override { return Make<NullLocalNameValueStore>(); }
};

} // namespace Quandrel::Games
