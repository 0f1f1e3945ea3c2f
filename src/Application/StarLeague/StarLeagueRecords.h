#pragma once

#include "Core/Currency.h"
#include "Domain/StarPoint.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

BOOST_DEFINE_ENUM_CLASS(StarLeaguePrizeTier, None, First, Second, Third)
BOOST_DEFINE_ENUM_CLASS(StarLeagueCompetitionUserState, None, Live, ResultsPending, PrizePending)

/// The running competition and where the player stands towards it.
struct StarLeagueCompetitionStatus {
    std::optional<DateTime> LiveEndAt;
    int LiveId = 0;
    StarLeagueCompetitionUserState UserState = StarLeagueCompetitionUserState::None;

    bool operator==(const StarLeagueCompetitionStatus&) const = default;
};

/// A player's record in the star league, as screens show it.
struct StarLeagueProfile {
    StarPoint AllTimePoints;
    int CompetitionsWon = 0;
    /// Competitions won in a row.
    int WinStreakLength = 0;

    bool IsWinStreak() const { return WinStreakLength > 1; }
};

using IStarLeagueProfile = StarLeagueProfile;

/// The player's record as the game service reports it.
struct StarLeagueProfileSnapshot {
    StarPoint AllTimePoints;
    /// Competition ids.
    std::vector<int> CompetitionsWon;
    int WinStreakLength = 0;
};

/// The star points that the service awarded for one match.
struct LeaderboardUpdate {
    StarPoint P1PointsAwarded;
    StarPoint P2PointsAwarded;

    bool operator==(const LeaderboardUpdate&) const = default;
};

/// A prize that the player has won.
struct PendingCompetitionPrize {
    int CompetitionId = 0;
    SoftCcy Coins;
    FirmCcy Credits;
    HardCcy Gems;
    StarLeaguePrizeTier Tier = StarLeaguePrizeTier::None;

    bool operator==(const PendingCompetitionPrize&) const = default;
};

} // namespace Quandrel::Games::Vtx
