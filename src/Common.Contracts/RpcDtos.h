/*
 * Request and response records for the calls to the game service, paired by procedure name. A
 * match takes two calls in order: UserStartsMatch hands out a token, and UserCompletesMatch sends
 * it back with the result. QD_JSON_FIELDS lists the members that take part in JSON, so a new
 * member has to be added to its list as well.
 */
#pragma once

#include "Common.Contracts/StarLeagueDtos.h"
#include "Quandrel.Core/Json/JsonFields.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Contracts {

/// The last step of each procedure's address.
namespace Procedures {

// The text is what goes into the address, so renaming a constant is harmless while changing its
// string calls another procedure.
inline constexpr auto CollectCompetitionPrize = "CollectCompetitionPrize";
inline constexpr auto GetLeaderboards = "GetLeaderboards";
inline constexpr auto GetStateOfTheWorld = "GetStateOfTheWorld";
inline constexpr auto UserCompletesMatch = "UserCompletesMatch";
inline constexpr auto UserStartsMatch = "UserStartsMatch";

} // namespace Procedures

struct CollectCompetitionPrizeRequestDto {
    int CompetitionId = 0;

    QD_JSON_FIELDS(CompetitionId)
};

// Both records are optionals underneath, so code has to read them with value() to notice a reply
// that lacks one.
struct CollectCompetitionPrizeResponseDto {
    Mandatory<StarLeagueCompetitionStatusDto> CompetitionStatus;
    Mandatory<StarLeagueProfileDto> Profile;

    QD_JSON_FIELDS(CompetitionStatus, Profile)
};

/// Travels as the query, together with a "Limit" on the rows of each board.
struct GetLeaderboardsRequestDto {
    std::optional<int> CompetitionId;

    QD_JSON_FIELDS(CompetitionId)
};

struct GetLeaderboardsResponseDto {
    Mandatory<StarLeagueAllTimeLeaderboardDto> AllTime;
    Mandatory<StarLeagueCompetitionsDto> Competitions;
    Mandatory<StarLeagueCompetitionStatusDto> CompetitionStatus;
    // A plain int that starts at 0, unlike the optional id in the request, so a missing id cannot
    // be told from 0.
    int LiveCompetitionId = 0;

    QD_JSON_FIELDS(AllTime, Competitions, CompetitionStatus, LiveCompetitionId)
};

/// Travels as the query.
struct GetStateOfTheWorldRequestDto {
    std::optional<int> CompetitionId;

    QD_JSON_FIELDS(CompetitionId)
};

struct GetStateOfTheWorldResponseDto {
    Mandatory<StarLeagueCompetitionStatusDto> CompetitionStatus;

    QD_JSON_FIELDS(CompetitionStatus)
};

struct UserCompletesMatchRequestDto {
    struct MatchSummaryDto {
        int DurationInSecs = 0;
        int PointsLost = 0;
        int PointsWon = 0;
        std::string Token; ///< From UserStartsMatch

        QD_JSON_FIELDS(DurationInSecs, PointsLost, PointsWon, Token)
    };

    /// The player's public profile after the match.
    struct UserSummaryDto {
        int AvatarId = 0;
        std::string BaseName;
        int CurWinStreak = 0;
        // Empty when there is no custom name. The two names go up separately, whereas
        // SocialProfileDto comes back with a single Name.
        std::optional<std::string> CustomName;
        int FavouritePlayer = 0;
        bool IsVip = false;
        int League = 0;
        int LegendStatus = 0;
        int Level = 0;
        int MatchesPlayed = 0;
        // Seconds in an int, where SocialProfileDto carries PlayerSince as a DateTime.
        int PlayerSinceInSecs = 0; ///< Unix time
        int PointsLost = 0;
        int PointsWon = 0;
        int SeasonBadgesBM = 0;

        QD_JSON_FIELDS(AvatarId, BaseName, CurWinStreak, CustomName, FavouritePlayer, IsVip, League, LegendStatus, Level,
                       MatchesPlayed, PlayerSinceInSecs, PointsLost, PointsWon, SeasonBadgesBM)
    };

    // Empty when the request names no competition.
    std::optional<int> CompetitionId;
    MatchSummaryDto Match;
    UserSummaryDto User;

    QD_JSON_FIELDS(CompetitionId, Match, User)
};

struct UserCompletesMatchResponseDto {
    Mandatory<StarLeagueCompetitionStatusDto> CompetitionStatus;
    int P1PointsAwarded = 0; ///< To the player
    int P2PointsAwarded = 0; ///< To the opponent
    Mandatory<StarLeagueProfileDto> StarLeagueProfile;

    QD_JSON_FIELDS(CompetitionStatus, P1PointsAwarded, P2PointsAwarded, StarLeagueProfile)
};

struct UserStartsMatchRequestDto {
    // Visits nothing, so the request has no fields of its own.
    void JsonFields(auto&) {}
};

struct UserStartsMatchResponseDto {
    // To be kept until the match ends, then returned in MatchSummaryDto::Token.
    std::string Token;

    QD_JSON_FIELDS(Token)
};

} // namespace Quandrel::Games::Vtx::Contracts
