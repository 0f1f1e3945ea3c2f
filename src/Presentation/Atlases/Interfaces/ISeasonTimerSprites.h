#pragma once

#include "Presentation/Atlases/Interfaces/ITimerLargeSprites.h"

namespace Quandrel::Games::Vtx {

/// The timer of a season is a large timer.
using ISeasonTimerSprites = ITimerLargeSprites;

} // namespace Quandrel::Games::Vtx
