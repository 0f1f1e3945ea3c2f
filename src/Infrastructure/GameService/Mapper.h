#pragma once

#include "Application/Services/GameService/IGameService.h"
#include "Common.Contracts/RpcDtos.h"

/// Between the application's records and those on the wire. A reply that lacks a mandatory member throws.
namespace Quandrel::Games::Vtx::Infrastructure::GameService::Mapper {

Contracts::UserCompletesMatchRequestDto ToDto(const UserCompletesMatchRequest& request);

StarLeagueCompetitionStatus ToApp(const Contracts::StarLeagueCompetitionStatusDto& dto);
StarLeagueProfileSnapshot ToApp(const Contracts::StarLeagueProfileDto& dto);

CollectCompetitionPrizeResponse ToApp(const Contracts::CollectCompetitionPrizeResponseDto& dto);
GetStateOfTheWorldResponse ToApp(const Contracts::GetStateOfTheWorldResponseDto& dto);
UserCompletesMatchResponse ToApp(const Contracts::UserCompletesMatchResponseDto& dto);
UserStartsMatchResponse ToApp(const Contracts::UserStartsMatchResponseDto& dto);

} // namespace Quandrel::Games::Vtx::Infrastructure::GameService::Mapper
