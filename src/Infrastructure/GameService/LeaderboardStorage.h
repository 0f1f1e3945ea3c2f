#pragma once

#include "Application/Storage/StarLeagueStorage.h"
#include "Infrastructure/ResultCache.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

#include <functional>
#include <vector>

namespace Quandrel::Games::Vtx::Infrastructure::GameService {

/// Fetches the leaderboards, keeps them for a short while, and pairs them with the positions that the player saw last.
class LeaderboardStorage final : public ILeaderboardStorage {
public:
    LeaderboardStorage(Ref<IGameService> gameService, Ref<IHistoricLeaderboardsStorage> storage,
                       Ref<ResultCache> leaderboardsCache, Ref<IAuthenticationStatusProvider> authenticationStatusProvider);

    Task<Result<std::shared_ptr<const CombinedLeaderboards>>> Load(GetLeaderboardsRequest request) override;

private:
    Task<Result<CombinedLeaderboards>> LoadInterna(GetLeaderboardsRequest request);
    /// A board's players and their positions, in its order.
    struct Places {
        std::vector<HistoricLeaderboard::Entry> Entries;
        HistoricLeaderboard::Entry User;
    };

    /// Makes the positions to remember out of copies of the boards' players, so on any thread.
    std::function<HistoricLeaderboards()> HistoricLeaderboardsOf(const LeaderboardSnapshots& snapshots) const;
    Places PlacesOf(const Leaderboard& board) const;
    static HistoricLeaderboard BoardOf(const Places& places);

    Ref<IGameService> gameService;
    Ref<IHistoricLeaderboardsStorage> storage;
    Ref<ResultCache> leaderboardsCache;
    Ref<IAuthenticationStatusProvider> authenticationStatusProvider;
};

} // namespace Quandrel::Games::Vtx::Infrastructure::GameService
