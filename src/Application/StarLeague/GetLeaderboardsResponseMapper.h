#pragma once

#include "Application/StarLeague/Leaderboards.h"
#include "Application/StarLeague/ShownLeaderboard.h"
#include "Application/StarLeague/StarLeagueRecords.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {

class UserProfile;
struct CombinedLeaderboards;

struct GetLeaderboardsResponse {
    ShownLeaderboard AllTime;
    ShownCompetition Competition;
    std::optional<StarLeagueCompetitionStatus> CompetitionStatus;
};

/// Readies fetched boards for the screen: it marks where each player stood before, and puts in the local player's own
/// card, which is fresher than the service's.
class GetLeaderboardsResponseMapper {
public:
    GetLeaderboardsResponseMapper(const UserProfile& profile, const std::string& userId, const StarLeagueProfile& starLeague);

    /// Shares the fresh boards as they are kept, and lays the positions before and the player's own card over them.
    GetLeaderboardsResponse Map(const CombinedLeaderboards& combined) const;

private:
    /// The player's own card on a board, with its position before.
    LeaderboardEntry UserOf(const Leaderboard& board, const HistoricLeaderboard* historic) const;
    static std::vector<std::optional<int>> PrevPositionsOf(const Leaderboard& board, const HistoricLeaderboard* historic);

    SocialProfile localProfile;
};

} // namespace Quandrel::Games::Vtx
