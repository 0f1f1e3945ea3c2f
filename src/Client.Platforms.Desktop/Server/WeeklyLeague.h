#pragma once

#include "Client.Platforms.Desktop/Server/LeagueState.h"
#include "Client.Platforms.Desktop/Server/ServerConditions.h"
#include "Client.Platforms.Desktop/Server/Standings.h"
#include "Common.Contracts/RpcDtos.h"
#include "Quandrel.Core/Errors/Result.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Desktop {

/// The game service's five procedures, for one player at one moment.
/// A finished competition takes the live one's place until its prize is collected or, without one, its result has been seen.
class WeeklyLeague {
public:
    static constexpr int MaxRows = 200;

    WeeklyLeague(LeagueState& state, std::string userId, DateTime now, LeagueScenario scenario);

    Contracts::GetStateOfTheWorldResponseDto GetStateOfTheWorld(const Contracts::GetStateOfTheWorldRequestDto& request);
    Contracts::GetLeaderboardsResponseDto GetLeaderboards(const Contracts::GetLeaderboardsRequestDto& request, int limit);
    Contracts::UserStartsMatchResponseDto UserStartsMatch();

    /// A token counts once.
    Result<Contracts::UserCompletesMatchResponseDto> UserCompletesMatch(const Contracts::UserCompletesMatchRequestDto& request);

    /// Collecting again succeeds and changes nothing: the game repeats the call until it hears the answer.
    Result<Contracts::CollectCompetitionPrizeResponseDto>
    CollectCompetitionPrize(const Contracts::CollectCompetitionPrizeRequestDto& request);

private:
    void StageLastWeek(int position);

    LeagueEntry* TryGetEntry(int competitionId);
    LeagueEntry& Enter(int competitionId);
    bool HasPrize(const LeagueEntry& entry) const;

    /// `knownId` is the competition that the device has moved on to.
    LeagueEntry* TryGetPendingResult(std::optional<int> knownId);
    Contracts::StarLeagueCompetitionStatusDto Status(std::optional<int> knownId);

    std::string userId;
    DateTime now;
    int liveId;
    bool isUnavailable;
    LeaguePlayer& player;
    Standings standings;
};

} // namespace Quandrel::Games::Vtx::Desktop
