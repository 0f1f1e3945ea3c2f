#pragma once

#include "Application/Services/GameService/IGameService.h"
#include "Common.Contracts/RpcDtos.h"
#include "Domain.Static/Repos/AvatarRepo.h"

#include <optional>
#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure::GameService {

/// Turns the service's leaderboards into the application's, with only the avatars and characters that this build knows.
class LeaderboardSnapshotsMapper final : public Object {
public:
    explicit LeaderboardSnapshotsMapper(Ref<IAvatarRepo> avatars) : avatars(std::move(avatars)) {}

    /// Keeps the first `limit` rows of each board. A board's `User` is marked as local only when the reply has their row.
    LeaderboardSnapshots ToApplication(const Contracts::GetLeaderboardsResponseDto& dto, int limit) const;

private:
    std::optional<LeaderboardCompetition> Get_Competition(const Contracts::StarLeagueCompetitionsDto& dto, int limit) const;
    Leaderboard Map_Board(const auto& dto, int limit) const;
    LeaderboardEntry Map_Entry(const Contracts::LeaderboardEntryDto& dto) const;
    CompetitionEntry Map_Entry(const Contracts::StarLeagueCompetitionEntryDto& dto) const;
    SocialProfile Map_SocialProfile(const Contracts::SocialProfileDto& dto) const;
    AvatarId EnsureAvatarExistsLocally(int number) const;

    Ref<IAvatarRepo> avatars;
};

} // namespace Quandrel::Games::Vtx::Infrastructure::GameService
