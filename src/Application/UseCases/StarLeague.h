#pragma once

#include "Application/StarLeague/GetLeaderboardsResponseMapper.h"
#include "Application/StarLeague/StarLeagueRecords.h"
#include "Application/UseCases/UseCaseBase.h"
#include "Core/Currency.h"
#include "Core/UpdatedField.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Errors/Result.h"
#include "Quandrel.Core/Lifetime/Ref.h"

namespace Quandrel::Games::Vtx {

class LocalStarLeague;
struct CollectCompetitionPrizeResponse;

/// The base of the use cases that exchange the local star league with the game service.
class StarLeagueUseCase : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;

protected:
    Ref<LocalStarLeague> League() const;
    /// False once a restart or a restore has replaced the league. An answer meant for it is then dropped: saving it
    /// would overwrite newer state, and its successor may belong to another account.
    bool IsLive(const Ref<LocalStarLeague>& league) const;
    void ConfirmPrize(const Ref<LocalStarLeague>& league, const CollectCompetitionPrizeResponse& response) const;
};

/// The last status that the service sent, or an empty one.
class AppRequestsStarLeagueCompetitionStatus : public StarLeagueUseCase {
public:
    using StarLeagueUseCase::StarLeagueUseCase;
    StarLeagueCompetitionStatus Execute();
};

/// Tells the service again of a collected prize that it has not confirmed. A refusal is no failure: the next sync retries.
class AppRequestsCompetitionPrizeSync : public StarLeagueUseCase {
public:
    using StarLeagueUseCase::StarLeagueUseCase;
    Task<Result<>> Execute();
};

/// Fetches both boards, and with them the news of a prize.
class GetLeaderboards : public StarLeagueUseCase {
public:
    using StarLeagueUseCase::StarLeagueUseCase;
    Task<Result<GetLeaderboardsResponse>> Execute(int limit);
};

struct UserCollectsCompetitionPrizeSummary {
    int CompetitionsWon = 0;
    UpdatedField<Vtx::FirmCcy> FirmCcy;
    UpdatedField<Vtx::HardCcy> HardCcy;
    UpdatedField<Vtx::SoftCcy> SoftCcy;
    bool IsWinStreak = false;
    StarLeaguePrizeTier PrizeTier{};
};

/// Pays the pending prize at once, and tells the service in the background.
class UserCollectsCompetitionPrize : public StarLeagueUseCase {
public:
    using StarLeagueUseCase::StarLeagueUseCase;
    Result<UserCollectsCompetitionPrizeSummary> Execute();

private:
    UserCollectsCompetitionPrizeSummary Collect();
    void TellService(const Ref<LocalStarLeague>& league, int competitionId);
};

/// Asks the service how the running competition stands. Never fails.
class AppRequestsStateOfTheWorld : public StarLeagueUseCase {
public:
    using StarLeagueUseCase::StarLeagueUseCase;
    Task<> Execute();
};

} // namespace Quandrel::Games::Vtx
