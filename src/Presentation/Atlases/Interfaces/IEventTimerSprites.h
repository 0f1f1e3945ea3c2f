#pragma once

#include "Presentation/Atlases/Interfaces/ITimerLargeSprites.h"

namespace Quandrel::Games::Vtx {

/// The timer of an event is a large timer.
using IEventTimerSprites = ITimerLargeSprites;

} // namespace Quandrel::Games::Vtx
