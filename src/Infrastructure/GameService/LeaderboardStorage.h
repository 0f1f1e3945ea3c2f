#pragma once

#include "Application/Storage/StarLeagueStorage.h"
#include "Infrastructure/ResultCache.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

#include <functional>
#include <memory>
#include <string>

namespace Quandrel::Games::Vtx::Infrastructure::GameService {

/// Fetches the leaderboards, keeps them for a short while, and pairs them with the positions that the player saw last.
class LeaderboardStorage final : public ILeaderboardStorage {
public:
    LeaderboardStorage(Ref<IGameService> gameService, Ref<IHistoricLeaderboardsStorage> storage,
                       Ref<ResultCache> leaderboardsCache, Ref<IAuthenticationStatusProvider> authenticationStatusProvider);

    Task<Result<std::shared_ptr<const CombinedLeaderboards>>> Load(GetLeaderboardsRequest request) override;

private:
    Task<Result<CombinedLeaderboards>> LoadInterna(GetLeaderboardsRequest request);

    /// Makes the positions to remember out of the boards, which it shares and only reads, so on any thread.
    std::function<HistoricLeaderboards()> HistoricLeaderboardsOf(std::shared_ptr<const LeaderboardSnapshots> snapshots) const;
    /// The player is `userId` unless the board gives their own row.
    static HistoricLeaderboard BoardOf(const Leaderboard& board, const std::string& userId);

    Ref<IGameService> gameService;
    Ref<IHistoricLeaderboardsStorage> storage;
    Ref<ResultCache> leaderboardsCache;
    Ref<IAuthenticationStatusProvider> authenticationStatusProvider;
};

} // namespace Quandrel::Games::Vtx::Infrastructure::GameService
