/*
 * Plays the league's side of each request for one player at one moment. The constructor readies
 * the state: it adds a new player, fixes how far the history goes back and may stage a result for
 * last week. The request methods then change the player's entries and read positions back through
 * Standings, which sees those changes at once. Each reply also carries a status, which tells the
 * device whether a finished competition still waits to be shown or its prize collected.
 */
#include "Client.Platforms.Desktop/Server/WeeklyLeague.h"

#include "Client.Platforms.Desktop/Server/LeagueCalendar.h"
#include "Core/Ids.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Security/HmacSha256Helpers.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

namespace {

using namespace Contracts;
using Cards = std::map<std::string, SocialProfileDto>;

/// How long the rivals have been playing when the first player arrives.
constexpr int WeeksOfHistory = 8;
/// The longest that their careers go back: each week is worked out afresh for every request.
constexpr int MostWeeksOfHistory = 520;

/// Each side gets a star point for every point that it scored, and the winner this on top.
constexpr int WinnersBonus = 10;
// Limits each side's score in a reported match, so one match earns at most 999 + 10 = 1009 star
// points.
constexpr int MaxPointsInAMatch = 999;

// Each position lies inside the tier that its scenario needs: 1 is within the first 3, 9 within 4
// to 20, 42 within 21 to 75, and 120 is past the last prize. The live and unavailable scenarios
// stage nothing.
std::optional<int> StagedPosition(LeagueScenario scenario) {
    switch (scenario) {
    case LeagueScenario::prize: return 1;
    case LeagueScenario::secondPrize: return 9;
    case LeagueScenario::thirdPrize: return 42;
    case LeagueScenario::noPrize: return 120;
    default: return std::nullopt;
    }
}

// An 11-7 win gives 21 and the loser gets 7. Level scores earn no bonus for either side.
int StarPointsFor(int scored, int conceded) {
    return scored + (scored > conceded ? WinnersBonus : 0);
}

SocialProfileDto CardOf(const UserCompletesMatchRequestDto::UserSummaryDto& user, const std::string& userId, DateTime now) {
    return {.AvatarId = user.AvatarId,
            .CurWinStreak = user.CurWinStreak,
            .FavouritePlayer = user.FavouritePlayer,
            .IsVip = user.IsVip,
            .LastMatch = now,
            .League = user.League,
            .LegendStatus = user.LegendStatus,
            .Level = user.Level,
            .MatchesPlayed = user.MatchesPlayed,
            .Name = user.CustomName.value_or(user.BaseName),
            .PlayerSince = ToDateTimeFromUnixTimestampInSeconds(user.PlayerSinceInSecs),
            .PointsLost = user.PointsLost,
            .PointsWon = user.PointsWon,
            .SeasonBadgesBM = user.SeasonBadgesBM,
            .UserId = userId};
}

/// The leading rows of a table and the player's own, each with its card.
StarLeagueAllTimeLeaderboardDto BoardOf(Standings::Table table, const Cards& cards, const std::string& userId, int rows) {
    StarLeagueAllTimeLeaderboardDto board{.Entries = Standings::Table()};
    // Goes through the whole table, since the player's own row may lie far below the leading ones.
    // A player among the leaders appears in both places. Each user in the table needs a card, or
    // at() throws.
    for (LeaderboardEntryDto& row : table) {
        row.SocialProfile = cards.at(row.UserId);
        if (row.Position <= rows) {
            board.Entries->push_back(row);
        }
        if (row.UserId == userId) {
            board.User = row;
        }
    }
    return board;
}

// The tier follows from the position alone, so in a live competition it shows what the player
// would win if it ended now.
StarLeagueCompetitionDto CompetitionOf(int id, const StarLeagueAllTimeLeaderboardDto& board) {
    const auto withPrize = [](const LeaderboardEntryDto& row) {
        return StarLeagueCompetitionEntryDto{row, std::to_underlying(Standings::TierAt(row.Position))};
    };
    return {.Entries = ToArrayOf(*board.Entries, withPrize),
            .Id = id,
            .Prizes = Standings::Prizes(),
            .User = board.User.transform(withPrize)};
}

} // namespace

WeeklyLeague::WeeklyLeague(LeagueState& state, std::string playerId, DateTime now, LeagueScenario scenario)
    : userId(std::move(playerId)),
      now(now),
      liveId(LeagueCalendar::CompetitionAt(now)),
      isUnavailable(scenario == LeagueScenario::unavailable),
      player(state.Players[userId]),
      standings(state, now) {
    // A new state starts 8 weeks back: with live competition 100 the first is 92. That start stays
    // until it is more than 520 weeks old; at live competition 700 it has moved up to 180. The
    // all-time table and the cards read this value, so it is set before any request is served.
    state.FirstCompetitionId = std::max(state.FirstCompetitionId.value_or(liveId - WeeksOfHistory), liveId - MostWeeksOfHistory);

    // An empty user id marks a card that was never filled in. These values stand until the first
    // completed match brings the player's real ones.
    if (player.Card.UserId.empty()) {
        player.Card = CardOf({.BaseName = "Player",
                              .FavouritePlayer = std::to_underlying(CharacterId::Marva),
                              .League = 1,
                              .Level = 1,
                              .PlayerSinceInSecs = now.ToUnixTimestampInSeconds()},
                             userId, now);
    }
    if (const auto position = StagedPosition(scenario)) {
        StageLastWeek(*position);
    }
}

GetStateOfTheWorldResponseDto WeeklyLeague::GetStateOfTheWorld(const GetStateOfTheWorldRequestDto& request) {
    return {Status(request.CompetitionId)};
}

// Shows a finished competition if one is pending, otherwise the live one, and the all-time table
// with either. While the league is unavailable, the live competition is sent without rows and no
// result is offered.
GetLeaderboardsResponseDto WeeklyLeague::GetLeaderboards(const GetLeaderboardsRequestDto& request, int limit) {
    const Cards cards = standings.Cards();
    const auto boardOf = [&](Standings::Table table) {
        return BoardOf(std::move(table), cards, userId, std::min(limit, MaxRows));
    };

    StarLeagueCompetitionsDto competitions;
    LeagueEntry* const finished = isUnavailable ? nullptr : TryGetPendingResult(request.CompetitionId);
    if (finished != nullptr) {
        // Has to be set before Status is worked out below. Together with the live id passed there,
        // it settles a result without a prize, so the reply no longer reports it as pending.
        finished->WasResultShown = true;
        competitions.Results = CompetitionOf(finished->CompetitionId, boardOf(standings.Competition(finished->CompetitionId)));
        competitions.State = StarLeagueCompetitionState::Closed;
    } else {
        competitions.Live = CompetitionOf(liveId, boardOf(isUnavailable ? Standings::Table() : standings.Competition(liveId)));
        competitions.Live->EndAt = LeagueCalendar::EndOf(liveId);
        competitions.Live->IsUnavailable = isUnavailable;
        competitions.State = StarLeagueCompetitionState::Live;
    }

    // With this reply the device moves on to the live competition, unless it holds a prize.
    return {boardOf(standings.AllTime()), std::move(competitions), Status(liveId), liveId};
}

UserStartsMatchResponseDto WeeklyLeague::UserStartsMatch() {
    player.MatchesStarted = SaturatingAdd(player.MatchesStarted, 1);
    // The count makes the token differ from the one before. Starting another match replaces an
    // unreported token, so the earlier match can no longer be reported.
    player.MatchToken = HmacSha256Helpers::GetHexHash(userId, "match " + std::to_string(player.MatchesStarted));
    return {*player.MatchToken};
}

Result<UserCompletesMatchResponseDto> WeeklyLeague::UserCompletesMatch(const UserCompletesMatchRequestDto& request) {
    const auto& match = request.Match;
    if (match.Token != player.MatchToken) {
        return Error{.Code = "unknown_match", .Message = "The match was not started, or has been reported already."};
    }
    // Checked before the token is used up, so a refused score changes nothing and the match can
    // still be reported.
    if (std::min(match.PointsWon, match.PointsLost) < 0 || std::max(match.PointsWon, match.PointsLost) > MaxPointsInAMatch) {
        return Error{.Code = "invalid_score", .Message = "No match ends with that score."};
    }

    const int awarded = StarPointsFor(match.PointsWon, match.PointsLost);
    player.MatchToken.reset();
    player.Card = CardOf(request.User, userId, now);
    // The points go to the competition that is live when the report arrives, even if the match
    // began in the one before.
    LeagueEntry& entry = Enter(liveId);
    entry.Points = SaturatingAdd(entry.Points, awarded);

    // The second score is the opponent's, hence the swapped arguments. The record is read after
    // the points were added and includes them.
    return UserCompletesMatchResponseDto{Status(request.CompetitionId), awarded, StarPointsFor(match.PointsLost, match.PointsWon),
                                         standings.RecordOf(player)};
}

Result<CollectCompetitionPrizeResponseDto>
WeeklyLeague::CollectCompetitionPrize(const CollectCompetitionPrizeRequestDto& request) {
    LeagueEntry* const entry = TryGetEntry(request.CompetitionId);
    if (entry == nullptr || !HasPrize(*entry)) {
        return Error{.Code = "no_prize", .Message = "The player has won no prize in that competition."};
    }

    // Collecting again succeeds with the same kind of reply, but only the first time can add a
    // win, so none is counted twice.
    const bool isFirstTime = !std::exchange(entry->WasPrizeCollected, true);
    if (isFirstTime && standings.TierOf(userId, entry->CompetitionId) == StarLeaguePrizeTier::First) {
        player.CompetitionsWon.push_back(entry->CompetitionId);
    }
    return CollectCompetitionPrizeResponseDto{Status(liveId), standings.RecordOf(player)};
}

// Gives the player one point more than the row that holds the position. For position 9, if the
// ninth row has 300 points, the player gets 301 and that row drops to tenth; rows level with it
// are passed too. An existing entry for last week is left alone, so this happens once and never
// overwrites a real result.
void WeeklyLeague::StageLastWeek(int position) {
    const int lastId = liveId - 1;
    if (TryGetEntry(lastId) == nullptr) {
        const int toBeat = standings.Competition(lastId).at(position - 1).Points;
        Enter(lastId).Points = SaturatingAdd(toBeat, 1);
    }
}

LeagueEntry* WeeklyLeague::TryGetEntry(int competitionId) {
    const auto entry = std::ranges::find(player.Entries, competitionId, &LeagueEntry::CompetitionId);
    return entry != player.Entries.end() ? &*entry : nullptr;
}

LeagueEntry& WeeklyLeague::Enter(int competitionId) {
    if (LeagueEntry* const entry = TryGetEntry(competitionId)) {
        return *entry;
    }
    // Keeps the entries in ascending order of competition: 5 goes between 4 and 7. This search and
    // TryGetPendingResult both rely on that order.
    const auto later = std::ranges::upper_bound(player.Entries, competitionId, {}, &LeagueEntry::CompetitionId);
    return *player.Entries.insert(later, {.CompetitionId = competitionId});
}

// A live competition has no prize yet, as positions can still change. The tier is worked out from
// the full table on each call.
bool WeeklyLeague::HasPrize(const LeagueEntry& entry) const {
    return entry.CompetitionId < liveId && standings.TierOf(userId, entry.CompetitionId) != StarLeaguePrizeTier::None;
}

// The oldest uncollected prize comes first, and later ones wait their turn. Without one, the
// latest finished entry is returned until it has been shown and the device knows a later
// competition. If 6 was shown without a prize, a known id of 7 settles it, but 6 or no id does
// not, since an empty optional is never greater than a number.
LeagueEntry* WeeklyLeague::TryGetPendingResult(std::optional<int> knownId) {
    LeagueEntry* latest = nullptr;
    for (LeagueEntry& entry : player.Entries) {
        // The stored flag is tested first, which spares ranking a whole table for prizes already
        // collected.
        if (!entry.WasPrizeCollected && HasPrize(entry)) {
            return &entry;
        }
        if (entry.CompetitionId < liveId) {
            latest = &entry;
        }
    }

    // Of the results without a prize, only the latest is worth showing.
    const bool isSettled =
        latest == nullptr || latest->WasPrizeCollected || (latest->WasResultShown && knownId > latest->CompetitionId);
    return isSettled ? nullptr : latest;
}

StarLeagueCompetitionStatusDto WeeklyLeague::Status(std::optional<int> knownId) {
    auto state = StarLeagueCompetitionUserState::Live;
    // Comes before the search for results, so an unavailable league hides even a prize that is
    // waiting.
    if (isUnavailable) {
        state = StarLeagueCompetitionUserState::None;
    } else if (const LeagueEntry* finished = TryGetPendingResult(knownId)) {
        state =
            HasPrize(*finished) ? StarLeagueCompetitionUserState::PrizePending : StarLeagueCompetitionUserState::ResultsPending;
    }
    return {LeagueCalendar::EndOf(liveId), liveId, std::to_underlying(state)};
}

} // namespace Quandrel::Games::Vtx::Desktop
