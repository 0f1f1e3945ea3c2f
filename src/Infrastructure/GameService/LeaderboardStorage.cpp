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
    Result<LeaderboardSnapshots> fetched = co_await gameService->GetLeaderboards(request);
    if (fetched.IsFailure()) {
        co_return fetched.Error();
    }

    CombinedLeaderboards combined{.Historics = storage->TryLoad(), .Snapshots = std::move(fetched.Value())};
    if (combined.Snapshots.AllTime) {
        // Keyed by player, the positions take a few tenths of a millisecond to put in order: the writer does it, rather than
        // the frame that the boards come in.
        storage->SaveFrom(HistoricLeaderboardsOf(combined.Snapshots));
    } else {
        // Refused as it comes, so that it never takes the place of the boards that are still to be written.
        storage->Save({});
    }
    co_return std::move(combined);
}

std::function<HistoricLeaderboards()> LeaderboardStorage::HistoricLeaderboardsOf(const LeaderboardSnapshots& snapshots) const {
    std::optional<Places> allTime;
    if (snapshots.AllTime) {
        allTime = PlacesOf(*snapshots.AllTime);
    }
    std::optional<std::pair<Places, int>> competition;
    if (snapshots.Competition) {
        competition.emplace(PlacesOf(*snapshots.Competition), snapshots.Competition->Id);
    }
    return [allTime = std::move(allTime), competition = std::move(competition)] {
        HistoricLeaderboards historic;
        if (allTime) {
            historic.AllTime = BoardOf(*allTime);
        }
        if (competition) {
            historic.Competition = {BoardOf(competition->first), competition->second};
        }
        return historic;
    };
}

LeaderboardStorage::Places LeaderboardStorage::PlacesOf(const Leaderboard& board) const {
    Places places;
    places.Entries.reserve(board.Entries.size());
    for (const LeaderboardEntry& row : board.Entries) {
        places.Entries.push_back({row.UserId, row.Position});
    }

    const bool hasOwnRow = board.User.IsLocalUser;
    places.User = {hasOwnRow ? board.User.UserId : authenticationStatusProvider->UserId(), board.User.Position};
    return places;
}

HistoricLeaderboard LeaderboardStorage::BoardOf(const Places& places) {
    HistoricLeaderboard board{.User = places.User};
    for (const HistoricLeaderboard::Entry& entry : places.Entries) {
        board.Entries.try_emplace(entry.UserId, entry);
    }
    return board;
}

} // namespace Quandrel::Games::Vtx::Infrastructure::GameService
