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

Task<Result<std::shared_ptr<const CombinedLeaderboards>>> LeaderboardStorage::Load(GetLeaderboardsRequest request) {
    const std::string key = FormatInvariant("{0}_comp:{1}", "LeaderboardStorage", request.CompetitionId);
    return leaderboardsCache->GetOrExecute<CombinedLeaderboards>(
        key, SuccessLifetime, Bind(this, &LeaderboardStorage::LoadInterna, request), FailureLifetime);
}

Task<Result<CombinedLeaderboards>> LeaderboardStorage::LoadInterna(GetLeaderboardsRequest request) {
    // The positions seen last are read while the boards are fetched, rather than in the frame that they come in.
    storage->ReadAhead();
    Result<LeaderboardSnapshots> fetched = co_await gameService->GetLeaderboards(request);
    if (fetched.IsFailure()) {
        co_return fetched.Error();
    }

    CombinedLeaderboards combined{.Historics = storage->TryLoad(),
                                  .Snapshots = std::make_shared<const LeaderboardSnapshots>(std::move(fetched.Value()))};
    if (combined.Snapshots->AllTime) {
        // Keyed by player, the positions take a few tenths of a millisecond to gather and put in order: the writer does it,
        // rather than the frame that the boards come in.
        storage->SaveFrom(HistoricLeaderboardsOf(combined.Snapshots));
    } else {
        // Refused as it comes, so that it never takes the place of the boards that are still to be written.
        storage->Save({});
    }
    co_return std::move(combined);
}

std::function<HistoricLeaderboards()>
LeaderboardStorage::HistoricLeaderboardsOf(std::shared_ptr<const LeaderboardSnapshots> snapshots) const {
    return [snapshots = std::move(snapshots), userId = authenticationStatusProvider->UserId()] {
        HistoricLeaderboards historic;
        if (snapshots->AllTime) {
            historic.AllTime = BoardOf(*snapshots->AllTime, userId);
        }
        if (const auto& competition = snapshots->Competition) {
            historic.Competition = {BoardOf(*competition, userId), competition->Id};
        }
        return historic;
    };
}

HistoricLeaderboard LeaderboardStorage::BoardOf(const Leaderboard& board, const std::string& userId) {
    const bool hasOwnRow = board.User.IsLocalUser;
    HistoricLeaderboard historic{.User = {hasOwnRow ? board.User.UserId : userId, board.User.Position}};
    for (const LeaderboardEntry& row : board.Entries) {
        historic.Entries.try_emplace(row.UserId, HistoricLeaderboard::Entry{row.UserId, row.Position});
    }
    return historic;
}

} // namespace Quandrel::Games::Vtx::Infrastructure::GameService
