#pragma once

#include "Application/Storage/StarLeagueStorage.h"
#include "Quandrel.Core/IO/ILocalStore.h"

#include <functional>
#include <future>
#include <memory>
#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

/// Keeps the leaderboards as they were last seen, so that the next look can show who has moved. Failures are only logged.
/// It is the only writer of its entry, so what it last wrote or read stays in memory and later loads skip the decrypting and
/// parsing; an entry deleted from the store, as when the device's data is wiped, is read again. The text, and the boards given
/// by a maker, are made where the store writes, which for a store that writes in the background is off the calling thread.
class HistoricLeaderboardsStorage final : public IHistoricLeaderboardsStorage {
public:
    static constexpr auto KEY = "HistoricLeaderboards";

    explicit HistoricLeaderboardsStorage(Ref<ILocalStore> localStore) : localStore(std::move(localStore)) {}

    void Save(HistoricLeaderboards historic) override;
    void SaveFrom(std::function<HistoricLeaderboards()> make) override;
    std::shared_ptr<const HistoricLeaderboards> TryLoad() override;
    /// Only while it keeps nothing: once it does, a load reads nothing but whether the entry is still there.
    void ReadAhead() override;

private:
    using Kept = std::shared_ptr<const HistoricLeaderboards>;

    Ref<ILocalStore> localStore;
    Kept remembered;                 ///< Shared with the writer, so never changed.
    std::shared_future<Kept> making; ///< What the writer will remember, until it is taken up.
};

} // namespace Quandrel::Games::Vtx::Infrastructure
