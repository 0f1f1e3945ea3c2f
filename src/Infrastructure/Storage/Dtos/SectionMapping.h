#pragma once

#include "Domain.Static/Repos/AchievementRepo.h"
#include "Domain/Profile/UserProfileState.h"
#include "Infrastructure/Storage/Dtos/ProfileSections.h"

namespace Quandrel::Games::Vtx::Infrastructure::Dtos {

ProfileSections ToSections(const UserProfileState& state, QdVersion appVersion);

/// A missing part that the player can do without is logged and left empty; any other throws.
UserProfileState ToState(const ProfileSections& sections, const AchievementRepo& achievements);

} // namespace Quandrel::Games::Vtx::Infrastructure::Dtos
