#pragma once

#include "Application/StarLeague/Leaderboards.h"
#include "Application/StarLeague/StarLeagueRecords.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {

class UserProfile;
struct CombinedLeaderboards;

struct GetLeaderboardsResponse {
    LeaderboardAllTime AllTime;
    LeaderboardCompetition Competition;
    std::optional<StarLeagueCompetitionStatus> CompetitionStatus;
};

/// Readies fetched boards for the screen: it marks where each player stood before, and puts in the local player's own
/// card, which is fresher than the service's.
class GetLeaderboardsResponseMapper {
public:
    GetLeaderboardsResponseMapper(const UserProfile& profile, const std::string& userId, const StarLeagueProfile& starLeague);

    /// Copies the fresh boards, which the response changes, and reads the positions before where they are.
    GetLeaderboardsResponse Map(const CombinedLeaderboards& combined) const;

private:
    void Complete(Leaderboard& board, const HistoricLeaderboard* historic) const;

    SocialProfile localProfile;
};

} // namespace Quandrel::Games::Vtx
