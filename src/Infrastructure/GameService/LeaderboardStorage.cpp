#include "Infrastructure/GameService/LeaderboardStorage.h"

#include "Quandrel.Core/Text/Format.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure::GameService {

namespace {

constexpr TimeSpan SuccessLifetime = QdTime::Mins(2);
constexpr TimeSpan FailureLifetime = QdTime::Secs(6);

} // namespace

LeaderboardStorage::LeaderboardStorage(Ref<IGameService> gameService, Ref<IHistoricLeaderboardsStorage> storage,
                                       Ref<ResultCache> leaderboardsCache,
                                       Ref<IAuthenticationStatusProvider> authenticationStatusProvider)
    : gameService(std::move(gameService)),
      storage(std::move(storage)),
      leaderboardsCache(std::move(leaderboardsCache)),
      authenticationStatusProvider(std::move(authenticationStatusProvider)) {}

Task<Result<CombinedLeaderboards>> LeaderboardStorage::Load(GetLeaderboardsRequest request) {
    const std::string key = FormatInvariant("{0}_comp:{1}", "LeaderboardStorage", request.CompetitionId);
    return leaderboardsCache->GetOrExecute<CombinedLeaderboards>(
        key, SuccessLifetime, Bind(this, &LeaderboardStorage::LoadInterna, request), FailureLifetime);
}

Task<Result<CombinedLeaderboards>> LeaderboardStorage::LoadInterna(GetLeaderboardsRequest request) {
    Result<LeaderboardSnapshots> fetched = co_await gameService->GetLeaderboards(request);
    if (fetched.IsFailure()) {
        co_return fetched.Error();
    }

    CombinedLeaderboards combined{.Historics = storage->TryLoad(), .Snapshots = std::move(fetched.Value())};
    storage->Save(CreateHistoricLeaderboards(combined.Snapshots));
    co_return std::move(combined);
}

HistoricLeaderboards LeaderboardStorage::CreateHistoricLeaderboards(const LeaderboardSnapshots& snapshots) const {
    HistoricLeaderboards historic;
    if (snapshots.AllTime) {
        historic.AllTime = PositionsOf(*snapshots.AllTime);
    }
    if (snapshots.Competition) {
        historic.Competition = {PositionsOf(*snapshots.Competition), snapshots.Competition->Id};
    }
    return historic;
}

HistoricLeaderboard LeaderboardStorage::PositionsOf(const Leaderboard& board) const {
    HistoricLeaderboard positions;
    for (const LeaderboardEntry& row : board.Entries) {
        positions.Entries.try_emplace(row.UserId, row.UserId, row.Position);
    }

    const bool hasOwnRow = board.User.IsLocalUser;
    positions.User = {hasOwnRow ? board.User.UserId : authenticationStatusProvider->UserId(), board.User.Position};
    return positions;
}

} // namespace Quandrel::Games::Vtx::Infrastructure::GameService
