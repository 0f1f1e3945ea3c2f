#pragma once

#include "Application/StarLeague/StarLeagueRecords.h"
#include "Client.Platforms.Desktop/Server/LeagueState.h"

#include <map>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Desktop {

/// Ranks the league's players and rivals as they stand at one moment. On equal points a player goes before a rival.
class Standings {
public:
    /// Best first. A row has no card yet, since most are never sent.
    using Table = std::vector<Contracts::LeaderboardEntryDto>;

    Standings(const LeagueState& state, DateTime now) : state(state), now(now) {}

    static Contracts::StarLeagueCompetitionPrizesDto Prizes();
    static StarLeaguePrizeTier TierAt(int position);

    /// Both list only those who have taken part.
    Table Competition(int competitionId) const;
    Table AllTime() const;

    StarLeaguePrizeTier TierOf(const std::string& userId, int competitionId) const;
    Contracts::StarLeagueProfileDto RecordOf(const LeaguePlayer& player) const;

    /// Everyone's public card, by user id.
    std::map<std::string, Contracts::SocialProfileDto> Cards() const;

private:
    Contracts::StarLeagueProfileDto Record(int allTimePoints, std::vector<int> competitionsWon) const;

    const LeagueState& state;
    DateTime now;
};

} // namespace Quandrel::Games::Vtx::Desktop
