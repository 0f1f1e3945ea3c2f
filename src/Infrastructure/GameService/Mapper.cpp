/*
 * Copies a finished match into wire form for the game service and turns the service's replies into
 * application records. Nothing is kept between calls. The larger replies are assembled from the
 * two smaller conversions, for the competition status and the star league profile, so a change to
 * either reaches every reply that carries that part.
 */
#include "Infrastructure/GameService/Mapper.h"

#include "Infrastructure/GameService/SeasonBadgesBitMask.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure::GameService::Mapper {

using namespace Contracts;

UserCompletesMatchRequestDto ToDto(const UserCompletesMatchRequest& request) {
    // The binding goes by position, so these names must follow the order in which the request
    // declares its members.
    const auto& [competitionId, match, user] = request;
    return {
        .CompetitionId = competitionId,
        .Match = {.DurationInSecs = RoundToInt(match.Duration.TotalSeconds()),
                  .PointsLost = match.PointsLost,
                  .PointsWon = match.PointsWon,
                  .Token = match.Token.Value()},
        .User = {.AvatarId = std::to_underlying(user.AvatarId),
                 .BaseName = user.BaseName,
                 .CurWinStreak = user.CurWinStreak,
                 .CustomName = user.CustomName,
                 .FavouritePlayer = std::to_underlying(user.FavCharId),
                 .IsVip = user.IsVip,
                 .League = user.League,
                 .LegendStatus = user.LegendStatus,
                 .Level = user.Level,
                 .MatchesPlayed = user.MatchesPlayed,
                 .PlayerSinceInSecs = user.PlayerSince.ToUnixTimestampInSeconds(),
                 .PointsLost = user.PointsLost,
                 .PointsWon = user.PointsWon,
                 .SeasonBadgesBM = SeasonBadgesBitMask::Encode(user.SeasonBadges)},
    };
}

StarLeagueCompetitionStatus ToApp(const StarLeagueCompetitionStatusDto& dto) {
    // An absent end time stays absent, since transform runs only on a value. The state is cast by
    // its number, so both enumerations must keep the same numbering.
    return {dto.EndAt.transform(&DateTime::ToUniversalTime), dto.LiveId, static_cast<StarLeagueCompetitionUserState>(dto.State)};
}

StarLeagueProfileSnapshot ToApp(const StarLeagueProfileDto& dto) {
    // Points and streaks are counts, never below zero, whatever a reply says.
    return {StarPoint::From(Floor(dto.AllTimePoints, 0)), dto.CompetitionsWon, Floor(dto.WinStreakLength, 0)};
}

CollectCompetitionPrizeResponse ToApp(const CollectCompetitionPrizeResponseDto& dto) {
    // Calling value() is what makes an empty member throw; dereferencing the optional would not
    // check.
    return {ToApp(dto.CompetitionStatus.value()), ToApp(dto.Profile.value())};
}

GetStateOfTheWorldResponse ToApp(const GetStateOfTheWorldResponseDto& dto) {
    return {ToApp(dto.CompetitionStatus.value())};
}

UserCompletesMatchResponse ToApp(const UserCompletesMatchResponseDto& dto) {
    // The awarded points are floored like the profile's before they become StarPoints, so a reply
    // of -5 gives 0.
    return {.CompetitionStatus = ToApp(dto.CompetitionStatus.value()),
            .P1PointsAwarded = StarPoint::From(Floor(dto.P1PointsAwarded, 0)),
            .P2PointsAwarded = StarPoint::From(Floor(dto.P2PointsAwarded, 0)),
            .StarLeagueProfile = ToApp(dto.StarLeagueProfile.value())};
}

UserStartsMatchResponse ToApp(const UserStartsMatchResponseDto& dto) {
    return {Make<RemoteMatchContext>(MatchToken::From(dto.Token))};
}

} // namespace Quandrel::Games::Vtx::Infrastructure::GameService::Mapper
