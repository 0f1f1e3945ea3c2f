#pragma once

#include "Application/Storage/StarLeagueStorage.h"
#include "Infrastructure/ResultCache.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

namespace Quandrel::Games::Vtx::Infrastructure::GameService {

/// Fetches the leaderboards, keeps them for a short while, and pairs them with the positions that the player saw last.
class LeaderboardStorage final : public ILeaderboardStorage {
public:
    LeaderboardStorage(Ref<IGameService> gameService, Ref<IHistoricLeaderboardsStorage> storage,
                       Ref<ResultCache> leaderboardsCache, Ref<IAuthenticationStatusProvider> authenticationStatusProvider);

    Task<Result<CombinedLeaderboards>> Load(GetLeaderboardsRequest request) override;

private:
    Task<Result<CombinedLeaderboards>> LoadInterna(GetLeaderboardsRequest request);
    HistoricLeaderboards CreateHistoricLeaderboards(const LeaderboardSnapshots& snapshots) const;
    HistoricLeaderboard PositionsOf(const Leaderboard& board) const;

    Ref<IGameService> gameService;
    Ref<IHistoricLeaderboardsStorage> storage;
    Ref<ResultCache> leaderboardsCache;
    Ref<IAuthenticationStatusProvider> authenticationStatusProvider;
};

} // namespace Quandrel::Games::Vtx::Infrastructure::GameService
