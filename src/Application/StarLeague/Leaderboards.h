#pragma once

#include "Application/StarLeague/StarLeagueRecords.h"
#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain/StarPoint.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <boost/describe/enum.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

BOOST_DEFINE_ENUM_CLASS(LeaderboardPosDirection, None, NoChange, Up, Down)

/// The public card of a player.
struct SocialProfile {
    Vtx::AvatarId AvatarId{};
    int CurWinStreak = 0;
    CharacterId FavouritePlayer{};
    bool IsVip = false;
    int League = 0;
    int LegendStatus = 0;
    int Level = 0;
    int MatchesPlayed = 0;
    std::string Name;
    DateTime PlayerSince;
    int PointsLost = 0;
    int PointsWon = 0;
    /// Season numbers.
    std::vector<int> SeasonBadges;
    StarLeagueProfile StarLeague;
    std::string UserId;
    DateTime LastMatch;

    /// The player has played within the last quarter of an hour.
    bool IsOnline() const;
    std::optional<int> MaxSeasonBadgeNumber() const;
};

/// One row of a board. Positions count from 1.
struct LeaderboardEntry {
    bool IsLocalUser = false;
    StarPoint Points;
    std::optional<int> Position;
    Vtx::SocialProfile SocialProfile;
    std::string UserId;
    /// The position at the fetch before.
    std::optional<int> PrevPosition;
    /// Only on a competition's board.
    StarLeaguePrizeTier PrizeTier = StarLeaguePrizeTier::None;
};

using CompetitionEntry = LeaderboardEntry;

/// The leading players, and the local player wherever they stand.
struct Leaderboard {
    std::vector<LeaderboardEntry> Entries;
    LeaderboardEntry User;
};

using LeaderboardAllTime = Leaderboard;

struct CompetitionPrize {
    SoftCcy Coins;
    FirmCcy Credits;
    HardCcy Gems;
    /// The last place that wins it.
    int Threshold = 0;
};

struct CompetitionPrizes {
    CompetitionPrize First;
    CompetitionPrize Second;
    CompetitionPrize Third;

    /// An empty prize for no tier.
    CompetitionPrize operator[](StarLeaguePrizeTier tier) const;
};

/// The board of one competition, live or closed.
struct LeaderboardCompetition : Leaderboard {
    int Id = 0;
    bool IsUnavailable = false;
    CompetitionPrizes Prizes;
    /// Only a live competition has one.
    std::optional<DateTime> EndDate;

    bool IsLive() const { return EndDate.has_value(); }
    bool UserWonPrize() const { return !IsLive() && User.PrizeTier != StarLeaguePrizeTier::None; }
};

/// The positions of one board as they were last seen.
struct HistoricLeaderboard {
    struct Entry {
        std::string UserId;
        std::optional<int> Position;
    };

    /// By user id.
    std::map<std::string, Entry> Entries;
    Entry User;

    const Entry* TryFind(const std::string& userId) const;
};

struct HistoricCompetitionLeaderboard : HistoricLeaderboard {
    int CompetitionId = 0;
};

struct HistoricLeaderboards {
    std::optional<HistoricLeaderboard> AllTime;
    std::optional<HistoricCompetitionLeaderboard> Competition;
};

} // namespace Quandrel::Games::Vtx
