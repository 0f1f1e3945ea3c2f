/*
 * Turns the leaderboard reply into the application's snapshots: the all-time board, and the live
 * competition or else the latest results. Numbers and enum values that this build cannot use are
 * replaced by harmless ones, so one odd row does not cost the whole board. A missing required part
 * is different: value() throws, and the entire reply fails. HttpGameService has this run off the
 * main thread, so it must not touch the main thread's state.
 */
#include "Infrastructure/GameService/LeaderboardSnapshotsMapper.h"

#include "Domain/Profile/PlayerName.h"
#include "Infrastructure/GameService/Mapper.h"
#include "Infrastructure/GameService/SeasonBadgesBitMask.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Time/Clock.h"

namespace Quandrel::Games::Vtx::Infrastructure::GameService {

namespace {

using namespace Contracts;

/// A count or amount from the service; none is below zero, and a negative prize would take from the player.
int Amount(int number) {
    // For example, -3 becomes 0 and 12 stays 12.
    return Floor(number, 0);
}

/// A newer build may report values that no screen of this one can draw.
template <class E>
E KnownOr(int number, E fallback) {
    const auto value = static_cast<E>(number);
    return IsDefined(value) ? value : fallback;
}

// The values are given by position, so their order must match the members of CompetitionPrize.
CompetitionPrize Map_CompetitionPrize(const StarLeagueCompetitionPrizeTierDto& dto) {
    return {SoftCcy(Amount(dto.Coins)), FirmCcy(Amount(dto.Credits)), HardCcy(Amount(dto.Gems)), Amount(dto.Threshold)};
}

CompetitionPrizes Map_CompetitionPrizes(const StarLeagueCompetitionPrizesDto& dto) {
    return {Map_CompetitionPrize(dto.First.value()), Map_CompetitionPrize(dto.Second.value()),
            Map_CompetitionPrize(dto.Third.value())};
}

DateTime EndDateOf(const StarLeagueCompetitionDto& live) {
    if (!live.EndAt) {
        QdLog::Warning("Live competition end date is null.");
        // The present moment stands in for a missing end date, so the rest of the reply can still
        // be shown.
        return UtcClock::Now();
    }
    return live.EndAt->ToUniversalTime();
}

} // namespace

Leaderboard LeaderboardSnapshotsMapper::Map_Board(const auto& dto, int limit) const {
    Leaderboard board;
    for (const auto& row : dto.Entries.value()) {
        // Checked before adding, so a limit of 3 keeps the first three of five rows, in the
        // service's order, and a limit of 0 keeps none.
        if (std::ssize(board.Entries) >= limit) {
            break;
        }
        board.Entries.push_back(Map_Entry(row));
    }

    // The player's own entry comes apart from the rows and is not subject to the limit, so it is
    // there even when the player ranks below the last row shown.
    if (dto.User) {
        board.User = Map_Entry(*dto.User);
        board.User.IsLocalUser = true;
    }
    return board;
}

LeaderboardSnapshots LeaderboardSnapshotsMapper::ToApplication(const GetLeaderboardsResponseDto& dto, int limit) const {
    return {.AllTime = Map_Board(dto.AllTime.value(), limit),
            .Competition = Get_Competition(dto.Competitions.value(), limit),
            .CompetitionStatus = Mapper::ToApp(dto.CompetitionStatus.value()),
            .LiveCompetitionId = dto.LiveCompetitionId};
}

std::optional<LeaderboardCompetition> LeaderboardSnapshotsMapper::Get_Competition(const StarLeagueCompetitionsDto& dto,
                                                                                  int limit) const {
    // A live competition takes precedence over results; with neither, the snapshot has no
    // competition.
    const auto& shown = dto.Live ? dto.Live : dto.Results;
    if (!shown) {
        return std::nullopt;
    }
    // Only a live competition gets an end date: transform leaves it empty when results are shown.
    return LeaderboardCompetition{Map_Board(*shown, limit), shown->Id, shown->IsUnavailable,
                                  Map_CompetitionPrizes(shown->Prizes.value()), dto.Live.transform(EndDateOf)};
}

LeaderboardEntry LeaderboardSnapshotsMapper::Map_Entry(const LeaderboardEntryDto& dto) const {
    return {.Points = StarPoint::From(Amount(dto.Points)),
            .Position = Amount(dto.Position),
            .SocialProfile = Map_SocialProfile(dto.SocialProfile.value()),
            .UserId = dto.UserId};
}

CompetitionEntry LeaderboardSnapshotsMapper::Map_Entry(const StarLeagueCompetitionEntryDto& dto) const {
    // The cast selects the overload for the base DTO; without it this method would call itself
    // without end.
    CompetitionEntry entry = Map_Entry(static_cast<const LeaderboardEntryDto&>(dto));
    entry.PrizeTier = KnownOr(dto.PrizeTier, StarLeaguePrizeTier::None);
    return entry;
}

SocialProfile LeaderboardSnapshotsMapper::Map_SocialProfile(const SocialProfileDto& dto) const {
    const StarLeagueProfileDto& league = dto.StarLeague.value();
    // Unknown characters and avatars fall back to ones this build has, and the times are converted
    // to UTC. CompetitionsWon arrives as a list, of which only the length is kept.
    return {.AvatarId = EnsureAvatarExistsLocally(dto.AvatarId),
            .CurWinStreak = Amount(dto.CurWinStreak),
            .FavouritePlayer = KnownOr(dto.FavouritePlayer, CharacterId::Marva),
            .IsVip = dto.IsVip,
            .League = dto.League,
            .LegendStatus = Amount(dto.LegendStatus),
            .Level = dto.Level,
            .MatchesPlayed = Amount(dto.MatchesPlayed),
            .Name = ShownPlayerName(dto.Name),
            .PlayerSince = dto.PlayerSince.ToUniversalTime(),
            .PointsLost = Amount(dto.PointsLost),
            .PointsWon = Amount(dto.PointsWon),
            .SeasonBadges = SeasonBadgesBitMask::Decode(dto.SeasonBadgesBM),
            .StarLeague = {.AllTimePoints = StarPoint::From(Amount(league.AllTimePoints)),
                           .CompetitionsWon = static_cast<int>(league.CompetitionsWon.size()),
                           .WinStreakLength = Amount(league.WinStreakLength)},
            .UserId = dto.UserId,
            .LastMatch = dto.LastMatch.ToUniversalTime()};
}

AvatarId LeaderboardSnapshotsMapper::EnsureAvatarExistsLocally(int number) const {
    const auto id = static_cast<AvatarId>(number);
    // An avatar missing from the local table, such as one added in a newer build, is shown as
    // Paddle_Blue.
    return avatars->TryGet(id) != nullptr ? id : AvatarId::Paddle_Blue;
}

} // namespace Quandrel::Games::Vtx::Infrastructure::GameService
