#pragma once

#include "Application/StarLeague/GetLeaderboardsResponseMapper.h"
#include "Presentation/Controls/Timers/TimerModels.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/BadgesModel.h"
#include "Quandrel.Core/Math/Intervals.h"

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

/// One row of a list.
struct LeaderboardEntryModel {
    Vtx::AvatarId AvatarId{};
    BadgesModel Badges;
    bool DisplayPrize = false; ///< The row's list has prizes, whether or not this row wins one.
    bool IsGoldenLeague = false;
    bool IsLocalUser = false;
    bool IsOnline = false;
    bool IsVip = false;
    int League = 0;
    int Level = 0;
    std::string Name;
    int Points = 0;
    std::optional<int> Position;
    LeaderboardPosDirection PositionDirection{};
    StarLeaguePrizeTier PrizeTier{};
    std::string UserId;

    /// A dash for a player who has no position or no points.
    static std::string FormatPosition(int points, std::optional<int> position);

    float NameWidth() const { return DisplayPrize ? 127 : 166; }
    std::string PositionString() const { return FormatPosition(Points, Position); }
};

/// One list, and the local player's row wherever they stand.
struct LeaderboardModel {
    std::vector<LeaderboardEntryModel> Entries;
    bool HasPrizeResults = false;
    int ScrollToEntryNum = 1; ///< The row that the list opens at, from 1.
    LeaderboardEntryModel UserEntry;

    void UpdateLocalUserStarBadge(const StarBadgeModel& starBadge);
};

using LeaderboardAllTimeModel = LeaderboardModel;

/// What one chest of the weekly competition holds, and who wins it.
struct CompetitionPrizeModel {
    int Coins = 0;
    int Credits = 0;
    int Gems = 0;
    StarLeaguePrizeTier PrizeTier{};
    std::optional<int> StarBadgeStatus; ///< The player's count of badges after winning it.
    IClosedInterval Thresholds;         ///< Final positions.
    bool WillBeWinStreak = false;
};

struct LeaderboardWeeklyModel : LeaderboardModel {
    bool IsLive = false;
    bool IsUnavailable = false;
    CompetitionPrizeModel Prize_First;
    CompetitionPrizeModel Prize_Second;
    CompetitionPrizeModel Prize_Third;
    TimerLargeModel Timer;
};

/// Both lists, as they were loaded.
struct LeaderboardsDataModel {
    LeaderboardAllTimeModel AllTime;
    LeaderboardWeeklyModel Weekly;

    void UpdateLocalUserStarBadge(const StarBadgeModel& starBadge);
};

class LeaderboardsDataModelBuilder final : public ModelBuilder {
public:
    LeaderboardsDataModel Build(const GetLeaderboardsResponse& res) const;

private:
    LeaderboardModel Create_Model(const ShownLeaderboard& board, bool displayPrize) const;
    LeaderboardWeeklyModel Create_Model_Weekly(const ShownCompetition& shown) const;
};

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
