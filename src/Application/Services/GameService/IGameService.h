/*
 * Carries plain requests and answers between the app and a remote service, with one asynchronous
 * call for each exchange. A match takes two of them: the start yields a context that holds a
 * token, and the completion sends that token back with the result. Several answers also bring the
 * competition's status, which may be absent.
 */
#pragma once

#include "Application/Services/GameService/RemoteMatchContext.h"
#include "Application/StarLeague/Leaderboards.h"
#include "Application/StarLeague/StarLeagueRecords.h"
#include "Core/Ids.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain/StarPoint.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Errors/Result.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

// Names the competition by a bare id, which stays 0 unless the caller sets it.
struct CollectCompetitionPrizeRequest {
    int CompetitionId = 0;
};

struct CollectCompetitionPrizeResponse {
    std::optional<StarLeagueCompetitionStatus> CompetitionStatus;
    StarLeagueProfileSnapshot StarLeagueProfile;
};

struct GetLeaderboardsRequest {
    /// The competition that the device knows as current.
    std::optional<int> CompetitionId;
    /// The most entries that a board may hold.
    int Limit = 0;
};

// Each board and the status can be absent by itself, so test each one before reading it.
struct LeaderboardSnapshots {
    std::optional<LeaderboardAllTime> AllTime;
    std::optional<LeaderboardCompetition> Competition;
    std::optional<StarLeagueCompetitionStatus> CompetitionStatus;
    int LiveCompetitionId = 0;
};

struct GetStateOfTheWorldRequest {
    std::optional<int> CompetitionId;
};

struct GetStateOfTheWorldResponse {
    std::optional<StarLeagueCompetitionStatus> CompetitionStatus;
};

struct UserCompletesMatchRequest {
    struct MatchSummary {
        TimeSpan Duration;
        int PointsLost = 0;
        int PointsWon = 0;
        // MatchToken has no default constructor, so a summary, and the request around it, can be
        // built only with a token given.
        MatchToken Token;
    };

    /// The player as the leaderboards show them.
    struct UserSummary {
        // The type is qualified because the member takes the same name.
        Vtx::AvatarId AvatarId{};
        std::string BaseName;
        std::optional<std::string> CustomName;
        int CurWinStreak = 0;
        CharacterId FavCharId{};
        bool IsVip = false;
        int League = 0;
        int LegendStatus = 0;
        int Level = 0;
        int MatchesPlayed = 0;
        DateTime PlayerSince;
        int PointsLost = 0;
        int PointsWon = 0;
        std::vector<int> SeasonBadges;
    };

    std::optional<int> CompetitionId;
    MatchSummary Match;
    UserSummary User;
};

struct UserCompletesMatchResponse {
    std::optional<StarLeagueCompetitionStatus> CompetitionStatus;
    StarPoint P1PointsAwarded;
    StarPoint P2PointsAwarded;
    StarLeagueProfileSnapshot StarLeagueProfile;
};

struct UserStartsMatchResponse {
    Ref<RemoteMatchContext> MatchContext;
};

/// The remote service that records matches and runs the star league. Failures come back as results, not exceptions.
class IGameService : public virtual Object {
public:
    // Requests are taken by value, so an implementation written as a coroutine keeps its own copy
    // while it is suspended.
    virtual Task<Result<CollectCompetitionPrizeResponse>> CollectCompetitionPrize(CollectCompetitionPrizeRequest request) = 0;
    virtual Task<Result<LeaderboardSnapshots>> GetLeaderboards(GetLeaderboardsRequest request) = 0;
    virtual Task<Result<GetStateOfTheWorldResponse>> GetStateOfTheWorld(GetStateOfTheWorldRequest request) = 0;
    virtual Task<Result<UserCompletesMatchResponse>> UserCompletesMatch(UserCompletesMatchRequest request) = 0;
    // Goes before UserCompletesMatch, whose request needs the token from this answer's context.
    virtual Task<Result<UserStartsMatchResponse>> UserStartsMatch() = 0;
};

} // namespace Quandrel::Games::Vtx
