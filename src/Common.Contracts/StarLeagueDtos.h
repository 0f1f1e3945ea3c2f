/*
 * Records for the star league that the responses in RpcDtos.h are built from. They nest: a
 * leaderboard or competition holds entries, and each entry holds the public card of its player,
 * which holds that player's star league profile. Plain std::optional marks what a reply may leave
 * out, and Mandatory marks what it may not, though both are the same type to the compiler.
 */
#pragma once

#include "Quandrel.Core/Json/JsonFields.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Contracts {

/// A record or list that the service always sends. Reading it with `value()` fails the call when a reply lacks it.
template <class T>
using Mandatory = std::optional<T>;

// This is the state of the competitions as a whole. StarLeagueCompetitionStatusDto::State is a
// number from a different enum, so the two must not be compared.
BOOST_DEFINE_ENUM_CLASS(StarLeagueCompetitionState, None, Live, Closed)

struct StarLeagueCompetitionStatusDto {
    std::optional<DateTime> EndAt;
    int LiveId = 0;
    int State = 0; ///< A StarLeagueCompetitionUserState

    QD_JSON_FIELDS(EndAt, LiveId, State)
};

struct StarLeagueProfileDto {
    int AllTimePoints = 0;
    std::vector<int> CompetitionsWon; ///< Their ids
    int WinStreakLength = 0;

    QD_JSON_FIELDS(AllTimePoints, CompetitionsWon, WinStreakLength)
};

/// The public card of a player.
struct SocialProfileDto {
    int AvatarId = 0;
    int CurWinStreak = 0;
    int FavouritePlayer = 0;
    bool IsVip = false;
    DateTime LastMatch;
    int League = 0;
    int LegendStatus = 0;
    int Level = 0;
    int MatchesPlayed = 0;
    std::string Name;
    DateTime PlayerSince;
    int PointsLost = 0;
    int PointsWon = 0;
    int SeasonBadgesBM = 0;
    Mandatory<StarLeagueProfileDto> StarLeague;
    std::string UserId;

    QD_JSON_FIELDS(AvatarId, CurWinStreak, FavouritePlayer, IsVip, LastMatch, League, LegendStatus, Level, MatchesPlayed, Name,
                   PlayerSince, PointsLost, PointsWon, SeasonBadgesBM, StarLeague, UserId)
};

struct LeaderboardEntryDto {
    int Points = 0;
    int Position = 0; ///< 1 at the top
    Mandatory<SocialProfileDto> SocialProfile;
    // Stands beside the card as well as inside it, so a row can be matched to a player without
    // opening SocialProfile.
    std::string UserId;

    QD_JSON_FIELDS(Points, Position, SocialProfile, UserId)
};

struct StarLeagueCompetitionEntryDto : LeaderboardEntryDto {
    int PrizeTier = 0; ///< A StarLeaguePrizeTier

    // Repeats the four inherited fields before its own, so a field added to LeaderboardEntryDto
    // has to be added here too.
    QD_JSON_FIELDS(Points, Position, SocialProfile, UserId, PrizeTier)
};

struct StarLeagueAllTimeLeaderboardDto {
    Mandatory<std::vector<LeaderboardEntryDto>> Entries; ///< Best first
    std::optional<LeaderboardEntryDto> User;

    QD_JSON_FIELDS(Entries, User)
};

struct StarLeagueCompetitionPrizeTierDto {
    int Coins = 0;
    int Credits = 0;
    int Gems = 0;
    // The limit is inclusive: with 3 for First and 10 for Second, position 3 still wins First and
    // position 4 wins Second.
    int Threshold = 0; ///< The last position that wins it

    QD_JSON_FIELDS(Coins, Credits, Gems, Threshold)
};

struct StarLeagueCompetitionPrizesDto {
    Mandatory<StarLeagueCompetitionPrizeTierDto> First;
    Mandatory<StarLeagueCompetitionPrizeTierDto> Second;
    Mandatory<StarLeagueCompetitionPrizeTierDto> Third;

    QD_JSON_FIELDS(First, Second, Third)
};

/// One week's competition.
struct StarLeagueCompetitionDto {
    std::optional<DateTime> EndAt;                                 ///< While it is live
    Mandatory<std::vector<StarLeagueCompetitionEntryDto>> Entries; ///< Best first
    int Id = 0;
    Mandatory<StarLeagueCompetitionPrizesDto> Prizes;
    // Separate from Entries and possibly empty, so check it before use.
    std::optional<StarLeagueCompetitionEntryDto> User;
    bool IsUnavailable = false;

    QD_JSON_FIELDS(EndAt, Entries, Id, Prizes, User, IsUnavailable)
};

struct StarLeagueCompetitionsDto {
    // Live and Results are independent optionals: either, both or neither may be present.
    std::optional<StarLeagueCompetitionDto> Live;
    std::optional<StarLeagueCompetitionDto> Results; ///< Of the last finished one
    StarLeagueCompetitionState State = StarLeagueCompetitionState::None;

    QD_JSON_FIELDS(Live, Results, State)
};

} // namespace Quandrel::Games::Vtx::Contracts
