#pragma once

#include "Application/Storage/ProfileStorage.h"
#include "Quandrel.Core/IO/ILocalNameValueStore.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <string>
#include <utility>

namespace Quandrel::Games::Vtx {

/// An entry of a service's own store that the launch or every session's start reads, read ahead for it without making the
/// service.
class EntryReadAhead final : public IReadAheadAtSessionStart, public IReadAheadAtLaunch {
public:
    EntryReadAhead(Ref<ILocalNameValueStore> store, std::string name) : store(std::move(store)), name(std::move(name)) {}

    void ReadAhead() override { store->ReadAhead(name); }

private:
    Ref<ILocalNameValueStore> store;
    std::string name;
};

} // namespace Quandrel::Games::Vtx
