#pragma once

#include "Common.Contracts/StarLeagueDtos.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Desktop {

/// A player's part in one competition.
struct LeagueEntry {
    int CompetitionId = 0;
    int Points = 0;
    bool WasResultShown = false;
    bool WasPrizeCollected = false;

    QD_JSON_FIELDS(CompetitionId, Points, WasResultShown, WasPrizeCollected)
};

struct LeaguePlayer {
    /// As of the latest match. The league's own part of it is worked out afresh.
    Contracts::SocialProfileDto Card;
    std::vector<LeagueEntry> Entries; ///< Oldest first
    std::vector<int> CompetitionsWon;
    int MatchesStarted = 0;
    std::optional<std::string> MatchToken; ///< Of the match under way

    QD_JSON_FIELDS(Card, Entries, CompetitionsWon, MatchesStarted, MatchToken)
};

/// What the league stores: its human players, by user id.
struct LeagueState {
    /// The rivals' careers start here.
    std::optional<int> FirstCompetitionId;
    std::map<std::string, LeaguePlayer> Players;

    QD_JSON_FIELDS(FirstCompetitionId, Players)
};

} // namespace Quandrel::Games::Vtx::Desktop
