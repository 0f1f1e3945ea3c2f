#pragma once

#include "Presentation/Models/BadgesModel.h"

namespace Quandrel::Games::Vtx {

class UserProfile;
struct SocialProfile;
struct StarLeagueProfile;

/// The honours of the player on this device.
BadgesModel BadgesOf(const UserProfile& profile, const StarLeagueProfile& starLeague);

/// The honours of a rival, whose level is in `group`.
BadgesModel BadgesOf(const SocialProfile& profile, LeagueGroup group);

} // namespace Quandrel::Games::Vtx
