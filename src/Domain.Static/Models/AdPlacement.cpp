/*
 * Finds a placement's settings for one ad profile by matching the Profile field through
 * Lookup::Find.
 */
#include "Domain.Static/Models/AdPlacement.h"

#include "Domain.Static/Repos/Lookup.h"

namespace Quandrel::Games::Vtx {

const AdProfileConfig* AdPlacementConfig::TryGetProfileConfig(AdProfile profile) const {
    return Lookup::Find(ProfileConfigs, &AdProfileConfig::Profile, profile);
}

} // namespace Quandrel::Games::Vtx
