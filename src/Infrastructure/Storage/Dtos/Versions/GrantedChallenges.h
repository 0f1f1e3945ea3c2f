#pragma once

#include "Infrastructure/Storage/Dtos/ProfileSections.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx::Infrastructure::Dtos {

/// The six challenges of the season that a player was in when season challenges arrived.
std::vector<ActiveChallengeDto> CreateSeasonChallengesFor_v9(const ProfileSections& profile);

/// The daily challenge of a player who was a VIP when it arrived; none when every candidate is taken.
std::optional<ActiveChallengeDto> Create_VipBonusChallenge(const ProfileSections& profile);

} // namespace Quandrel::Games::Vtx::Infrastructure::Dtos
