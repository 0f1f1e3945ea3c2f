#pragma once

#include "Presentation/Atlases/Interfaces/ILegendBadgeSprites.h"
#include "Presentation/Atlases/Interfaces/ILevelCircleSprites.h"
#include "Presentation/Atlases/Interfaces/ISeasonBadgeSprites.h"
#include "Presentation/Atlases/Interfaces/IStarBadgeSprites.h"

namespace Quandrel::Games::Vtx {

/// All that a row of badges can show.
class IBadgesSprites : public ILegendBadgeSprites,
                       public ILevelCircleSprites,
                       public ISeasonBadgeSprites,
                       public IStarBadgeSprites {};

} // namespace Quandrel::Games::Vtx
