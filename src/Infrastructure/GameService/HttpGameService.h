#pragma once

#include "Application/Services/GameService/IGameService.h"
#include "Quandrel.Core/Logging/IQdLogger.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Infrastructure {
class ResultCache;
} // namespace Quandrel::Games::Vtx::Infrastructure

namespace Quandrel::Games::Vtx::Infrastructure::GameService {

class GameServiceHttpClient;
class LeaderboardSnapshotsMapper;

/// The game service's five procedures. A refusal keeps the service's code; any other failure is "remote_operation_failed".
class HttpGameService final : public IGameService {
public:
    HttpGameService(Ref<GameServiceHttpClient> client, Ref<LeaderboardSnapshotsMapper> leaderboardSnapshotsMapper,
                    Ref<ResultCache> leaderboardsCache);

    Task<Result<CollectCompetitionPrizeResponse>> CollectCompetitionPrize(CollectCompetitionPrizeRequest request) override;
    Task<Result<LeaderboardSnapshots>> GetLeaderboards(GetLeaderboardsRequest request) override;
    Task<Result<GetStateOfTheWorldResponse>> GetStateOfTheWorld(GetStateOfTheWorldRequest request) override;
    Task<Result<UserCompletesMatchResponse>> UserCompletesMatch(UserCompletesMatchRequest request) override;
    Task<Result<UserStartsMatchResponse>> UserStartsMatch() override;

private:
    /// The members of `request` that have a value become the query. `mapResponse` runs with the reading of the reply, off the
    /// main thread.
    template <class TDto, class TApp>
    Task<Result<TApp>> GetAsync(std::string useCaseName, auto request, auto mapResponse, std::optional<TimeSpan> timeout);

    template <class TDto, class TApp>
    Task<Result<TApp>> PostAsync(std::string useCaseName, auto mapRequest, auto mapResponse, std::optional<TimeSpan> timeout);

    /// For the exception that is being handled.
    Error ToError(const std::string& useCaseName) const;

    Ref<GameServiceHttpClient> client;
    Ref<LeaderboardSnapshotsMapper> leaderboardSnapshotsMapper;
    Ref<ResultCache> leaderboardsCache;
    Ref<IQdLogger> logger;
};

} // namespace Quandrel::Games::Vtx::Infrastructure::GameService
