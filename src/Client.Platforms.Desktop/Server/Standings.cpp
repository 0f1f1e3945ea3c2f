/*
 * Builds the league's tables from two sources: the entries stored for players, and the points that
 * rivals are calculated to have at the given moment. Prize tiers, all-time records and public
 * cards are all derived from these tables and totals, and nothing is cached, so a change to the
 * referenced state shows in the next call. AllTime and Cards need the state's FirstCompetitionId
 * to be set, or value() throws.
 */
#include "Client.Platforms.Desktop/Server/Standings.h"

#include "Client.Platforms.Desktop/Server/LeagueCalendar.h"
#include "Client.Platforms.Desktop/Server/Rival.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

namespace {

using namespace Contracts;

constexpr StarLeagueCompetitionPrizeTierDto FirstPrize{.Coins = 2000, .Credits = 1500, .Gems = 50, .Threshold = 3};
constexpr StarLeagueCompetitionPrizeTierDto SecondPrize{.Coins = 1000, .Credits = 600, .Gems = 20, .Threshold = 20};
constexpr StarLeagueCompetitionPrizeTierDto ThirdPrize{.Coins = 400, .Credits = 200, .Gems = 5, .Threshold = 75};

Standings::Table Ranked(Standings::Table table) {
    // The sort must be stable: both tables add players before rivals, and only that order settles
    // a tie.
    std::ranges::stable_sort(table, std::greater(), &LeaderboardEntryDto::Points);
    for (int position = 0; LeaderboardEntryDto & row : table) {
        // Positions run 1, 2, 3 without gaps or shared places, even between rows with equal
        // points.
        row.Position = ++position;
    }
    return table;
}

int TotalOf(const LeaguePlayer& player) {
    int total = 0;
    for (const LeagueEntry& entry : player.Entries) {
        total = SaturatingAdd(total, entry.Points);
    }
    return total;
}

// The live competition counts too, with the points that the rival has so far.
int TotalOf(const Rival& rival, int firstCompetitionId, DateTime now) {
    int total = 0;
    for (int id = firstCompetitionId; id <= LeagueCalendar::CompetitionAt(now); ++id) {
        total = SaturatingAdd(total, rival.PointsIn(id, now));
    }
    return total;
}

} // namespace

StarLeagueCompetitionPrizesDto Standings::Prizes() {
    return {FirstPrize, SecondPrize, ThirdPrize};
}

// Each threshold is the last position of its tier: 3 is First, 4 and 20 are Second, 21 and 75 are
// Third, and 76 gets None.
StarLeaguePrizeTier Standings::TierAt(int position) {
    if (position <= FirstPrize.Threshold) {
        return StarLeaguePrizeTier::First;
    }
    if (position <= SecondPrize.Threshold) {
        return StarLeaguePrizeTier::Second;
    }
    return position <= ThirdPrize.Threshold ? StarLeaguePrizeTier::Third : StarLeaguePrizeTier::None;
}

Standings::Table Standings::Competition(int competitionId) const {
    Table table;
    for (const auto& [userId, player] : state.Players) {
        // An entry is enough to be listed, even with 0 points, whereas a rival needs more than 0.
        const auto entry = std::ranges::find(player.Entries, competitionId, &LeagueEntry::CompetitionId);
        if (entry != player.Entries.end()) {
            table.push_back({.Points = entry->Points, .UserId = userId});
        }
    }
    for (const Rival& rival : Rival::All()) {
        if (const int points = rival.PointsIn(competitionId, now); points > 0) {
            table.push_back({.Points = points, .UserId = rival.UserId()});
        }
    }
    return Ranked(std::move(table));
}

Standings::Table Standings::AllTime() const {
    Table table;
    for (const auto& [userId, player] : state.Players) {
        if (!player.Entries.empty()) {
            table.push_back({.Points = TotalOf(player), .UserId = userId});
        }
    }
    for (const Rival& rival : Rival::All()) {
        // Rivals are added without a check on their points, so one with a total of 0 is still
        // listed.
        table.push_back({.Points = TotalOf(rival, state.FirstCompetitionId.value(), now), .UserId = rival.UserId()});
    }
    return Ranked(std::move(table));
}

StarLeaguePrizeTier Standings::TierOf(const std::string& userId, int competitionId) const {
    const Table table = Competition(competitionId);
    const auto row = std::ranges::find(table, userId, &LeaderboardEntryDto::UserId);
    return row != table.end() ? TierAt(row->Position) : StarLeaguePrizeTier::None;
}

StarLeagueProfileDto Standings::RecordOf(const LeaguePlayer& player) const {
    return Record(TotalOf(player), player.CompetitionsWon);
}

std::map<std::string, SocialProfileDto> Standings::Cards() const {
    const int firstId = state.FirstCompetitionId.value();

    std::map<std::string, std::vector<int>> wins;
    // Stops short of the live competition, whose leaders may still change. Each finished one is
    // ranked in full, so the cost grows with the length of the history.
    for (int id = firstId; id < LeagueCalendar::CompetitionAt(now); ++id) {
        const Table table = Competition(id);
        for (int place = 0; place < FirstPrize.Threshold; ++place) {
            // A place in the first tier counts as a win, so each competition has three winners.
            // With fewer than three rows at() would throw.
            wins[table.at(place).UserId].push_back(id);
        }
    }

    std::map<std::string, SocialProfileDto> cards;
    for (const Rival& rival : Rival::All()) {
        cards[rival.UserId()] = rival.Card(Record(TotalOf(rival, firstId, now), wins[rival.UserId()]), firstId, now);
    }
    for (const auto& [userId, player] : state.Players) {
        cards[userId] = player.Card;
        // A player's wins come from the stored list, which grows when a first prize is collected,
        // not from the tables ranked above.
        cards[userId].StarLeague = RecordOf(player);
    }
    return cards;
}

// The streak counts back from the last finished competition until one was not won. If that is 41
// and the wins are 38, 40 and 41, the streak is 2. Without a win in 41 it is 0, however many came
// before.
StarLeagueProfileDto Standings::Record(int allTimePoints, std::vector<int> competitionsWon) const {
    const int lastFinished = LeagueCalendar::CompetitionAt(now) - 1;
    int streak = 0;
    while (std::ranges::count(competitionsWon, lastFinished - streak) > 0) {
        ++streak;
    }
    return {allTimePoints, std::move(competitionsWon), streak};
}

} // namespace Quandrel::Games::Vtx::Desktop
