/*
 * Offers the game service's procedures to the application as tasks of Result. A procedure picks
 * its DTO types, mapping and time limit and hands them to GetAsync or PostAsync, which call the
 * client and turn exceptions into errors through ToError. Mappings of replies run off the main
 * thread, so they capture what they need and not the service. Procedures that change the
 * leaderboards flush the shared cache once they succeed.
 */
#include "Infrastructure/GameService/HttpGameService.h"

#include "Application/AppError.h"
#include "Infrastructure/GameService/GameServiceHttpClient.h"
#include "Infrastructure/GameService/LeaderboardSnapshotsMapper.h"
#include "Infrastructure/GameService/Mapper.h"
#include "Infrastructure/ResultCache.h"
#include "Quandrel.Core/Lifetime/Scope.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure::GameService {

namespace {

using namespace Contracts;

// Both limits are shorter than the client's own ten seconds and start before the call queues for
// its turn, so time spent waiting behind other calls counts against them.
constexpr TimeSpan TimeoutIn5Secs = QdTime::Secs(5);
constexpr TimeSpan TimeoutIn7Secs = QdTime::Secs(7);

// A lambda, because the overloaded Mapper::ToApp cannot itself be passed as a value; the overload
// is chosen when the DTO type is known.
constexpr auto ToApp = [](const auto& dto) { return Mapper::ToApp(dto); };

// A missing value adds no argument at all, rather than an empty one.
void AddToNameValueCollection(QueryArgs& query, std::string name, std::optional<int> value) {
    if (value) {
        query.emplace_back(std::move(name), std::to_string(*value));
    }
}

QueryArgs QueryOf(const GetStateOfTheWorldRequest& request) {
    QueryArgs query;
    AddToNameValueCollection(query, "CompetitionId", request.CompetitionId);
    return query;
}

// Without a competition and with a limit of 50, the query is just "Limit=50".
QueryArgs QueryOf(const GetLeaderboardsRequest& request) {
    QueryArgs query;
    AddToNameValueCollection(query, "CompetitionId", request.CompetitionId);
    AddToNameValueCollection(query, "Limit", request.Limit);
    return query;
}

/// The timer is withdrawn when the call ends.
CancellationToken GetCancellationTokenWithTimeout(const LocalScope& call, std::optional<TimeSpan> timeout) {
    if (!timeout) {
        // A default token is never cancelled, so the call is bound only by the client's timeout.
        return {};
    }

    const CancellationTokenSource source(*timeout);
    // The source is captured by copy, since the local one goes when this function returns.
    call->Join([source] { source.Dispose(); });
    return source.Token();
}

} // namespace

HttpGameService::HttpGameService(Ref<GameServiceHttpClient> client, Ref<LeaderboardSnapshotsMapper> leaderboardSnapshotsMapper,
                                 Ref<ResultCache> leaderboardsCache)
    : client(std::move(client)),
      leaderboardSnapshotsMapper(std::move(leaderboardSnapshotsMapper)),
      leaderboardsCache(std::move(leaderboardsCache)),
      logger(QdLog::GetForTag("GameService")) {}

// TDto is what the reply is read into, TApp what `mapResponse` makes of it. The parameters are
// taken by value, as they must outlive the caller's return while the coroutine waits.
template <class TDto, class TApp>
Task<Result<TApp>> HttpGameService::GetAsync(std::string useCaseName, auto request, auto mapResponse,
                                             std::optional<TimeSpan> timeout) {
    const LocalScope call;
    try {
        logger->Debug("Executing (GET) " + useCaseName + ".");
        const CancellationToken ct = GetCancellationTokenWithTimeout(call, timeout);
        co_return co_await client->GetAsync<TDto>(useCaseName, QueryOf(request), ct, mapResponse);
    } catch (const std::exception&) {
        // ToError reads the current exception, so it has to be called inside the catch block.
        co_return ToError(useCaseName);
    }
}

template <class TDto, class TApp>
Task<Result<TApp>> HttpGameService::PostAsync(std::string useCaseName, auto mapRequest, auto mapResponse,
                                              std::optional<TimeSpan> timeout) {
    const LocalScope call;
    try {
        logger->Debug("Executing (POST) " + useCaseName + ".");
        const CancellationToken ct = GetCancellationTokenWithTimeout(call, timeout);
        // `mapRequest` is called inside the try, so a failure to build the DTO also comes back as
        // an error. The empty braces mean no query arguments.
        co_return co_await client->PostAsync<TDto>(useCaseName, mapRequest(), {}, ct, mapResponse);
    } catch (const std::exception&) {
        co_return ToError(useCaseName);
    }
}

Task<Result<CollectCompetitionPrizeResponse>> HttpGameService::CollectCompetitionPrize(CollectCompetitionPrizeRequest request) {
    const auto mapRequest = [request] { return CollectCompetitionPrizeRequestDto{request.CompetitionId}; };
    // Kept in the coroutine's frame, so the flush after the wait uses its own Ref and not a member
    // of the service.
    const Ref<ResultCache> cache = leaderboardsCache;
    Result<CollectCompetitionPrizeResponse> collected =
        co_await PostAsync<CollectCompetitionPrizeResponseDto, CollectCompetitionPrizeResponse>(
            Procedures::CollectCompetitionPrize, mapRequest, ToApp, TimeoutIn7Secs);
    if (collected.IsSuccess()) {
        // The boards that are kept still offer the prize.
        cache->FlushAll();
    }
    co_return collected;
}

Task<Result<LeaderboardSnapshots>> HttpGameService::GetLeaderboards(GetLeaderboardsRequest request) {
    // Captures the mapper's Ref and the limit instead of `this`, because it runs on the client's
    // reader thread. The limit that goes to the service is applied to the reply once more.
    const auto mapResponse = [mapper = leaderboardSnapshotsMapper, limit = request.Limit](const GetLeaderboardsResponseDto& dto) {
        return mapper->ToApplication(dto, limit);
    };
    return GetAsync<GetLeaderboardsResponseDto, LeaderboardSnapshots>(Procedures::GetLeaderboards, request, mapResponse,
                                                                      TimeoutIn7Secs);
}

Task<Result<GetStateOfTheWorldResponse>> HttpGameService::GetStateOfTheWorld(GetStateOfTheWorldRequest request) {
    return GetAsync<GetStateOfTheWorldResponseDto, GetStateOfTheWorldResponse>(Procedures::GetStateOfTheWorld, request, ToApp,
                                                                               TimeoutIn5Secs);
}

Task<Result<UserCompletesMatchResponse>> HttpGameService::UserCompletesMatch(UserCompletesMatchRequest request) {
    const auto mapRequest = [request] { return Mapper::ToDto(request); };
    const Ref<ResultCache> cache = leaderboardsCache;
    // No limit of its own is set here, so the call may wait its turn for as long as the calls
    // ahead take; the client's timeout still covers the sending.
    Result<UserCompletesMatchResponse> completed = co_await PostAsync<UserCompletesMatchResponseDto, UserCompletesMatchResponse>(
        Procedures::UserCompletesMatch, mapRequest, ToApp, std::nullopt);
    // Boards cached before this match do not reflect it. After a failure they are kept.
    if (completed.IsSuccess()) {
        cache->FlushAll();
    }
    co_return completed;
}

Task<Result<UserStartsMatchResponse>> HttpGameService::UserStartsMatch() {
    const auto mapRequest = [] { return UserStartsMatchRequestDto(); };
    return PostAsync<UserStartsMatchResponseDto, UserStartsMatchResponse>(Procedures::UserStartsMatch, mapRequest, ToApp,
                                                                          std::nullopt);
}

// A refusal passes its code and message on. Everything else, including a timeout that cancelled
// the call, becomes the same RemoteOperationFailed, and its cause is found only in the log.
Error HttpGameService::ToError(const std::string& useCaseName) const {
    // Holds the exception alive while `refusal` points into it.
    const std::exception_ptr failure = std::current_exception();
    if (const auto* refusal = ExceptionAs<RemoteAppErrorException>(failure)) {
        logger->Debug("Remote execution failed for " + useCaseName + ".",
                      {Arg::String("code", refusal->Code), Arg::String("message", refusal->Message())});
        return {.Code = refusal->Code, .Message = refusal->Message()};
    }

    logger->Debug("Unable to " + useCaseName + ".", {Arg::Exception(failure)});
    return AppError::RemoteOperationFailed();
}

} // namespace Quandrel::Games::Vtx::Infrastructure::GameService
