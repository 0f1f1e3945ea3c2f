/*
 * Scans the table for the first row with the given placement, and gives null when none matches.
 */
#include "Domain.Static/Repos/AdPlacementConfigRepo.h"

#include "Domain.Static/Repos/Lookup.h"

namespace Quandrel::Games::Vtx {

const AdPlacementConfig* AdPlacementConfigRepo::TryGet(AdPlacement placement) const {
    return Lookup::Find(All(), &AdPlacementConfig::Placement, placement);
}

} // namespace Quandrel::Games::Vtx
