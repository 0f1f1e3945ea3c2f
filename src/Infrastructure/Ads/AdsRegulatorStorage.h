#pragma once

#include "Application/Services/Ads/AdsHistory.h"
#include "Application/Storage/ProfileStorage.h"
#include "Quandrel.Core/IO/ILocalStore.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

/// Keeps the advert history as one JSON entry of a local store.
class AdsRegulatorStorage final : public IAdsRegulatorStorage, public IReadAheadAtSessionStart {
public:
    static constexpr auto KEY = "AdsHistory";

    explicit AdsRegulatorStorage(Ref<ILocalStore> localStore) : localStore(std::move(localStore)) {}

    /// Throws for an entry that cannot be read.
    AdsHistory Load() override;
    void Save(const AdsHistory& history) override;
    void ReadAhead() override { localStore->ReadAhead(KEY); }

private:
    Ref<ILocalStore> localStore;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
