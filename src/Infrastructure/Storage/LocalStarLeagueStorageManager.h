#pragma once

#include "Application/StarLeague/LocalStarLeague.h"
#include "Application/Storage/ProfileStorage.h"
#include "Application/Storage/StarLeagueStorage.h"
#include "Quandrel.Core/IO/ILocalStore.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx::Infrastructure {

/// Loads the device's side of the star league, and saves it whenever it asks.
class LocalStarLeagueStorageManager final : public ILoadLocalStarLeague, public IReadAheadAtSessionStart, public QdBase {
public:
    static constexpr auto KEY = "LocalStarLeague";

    /// An entry that cannot be read may hold an uncollected prize. `setAside` keeps a copy before it is replaced, or throws.
    LocalStarLeagueStorageManager(Ref<ILocalStore> localStore, Ref<LocalStarLeagueFactory> factory,
                                  const Ref<IMessageBus>& messageBus, Action setAside);

    Ref<LocalStarLeague> Execute() override;
    void ReadAhead() override;

private:
    std::optional<LocalStarLeagueState> TryLoad();
    void Save(const LocalStarLeagueState& state);

    Ref<ILocalStore> localStore;
    Ref<LocalStarLeagueFactory> factory;
    Action setAside;
    bool loaded = false;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
