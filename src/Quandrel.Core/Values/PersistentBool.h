#pragma once

#include "Quandrel.Core/IO/ILocalNameValueStore.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <string>
#include <utility>

namespace Quandrel {

/// A flag that is set once and then stays set between runs.
class PersistentBool {
public:
    PersistentBool(std::string key, Ref<ILocalNameValueStore> localStore)
        : key(std::move(key)), localStore(std::move(localStore)), value(this->localStore->GetBool(this->key)) {}

    explicit operator bool() const { return value; }

    void Set() {
        if (!std::exchange(value, true)) {
            localStore->SetBool(key, true);
        }
    }

private:
    std::string key;
    Ref<ILocalNameValueStore> localStore;
    bool value;
};

} // namespace Quandrel
