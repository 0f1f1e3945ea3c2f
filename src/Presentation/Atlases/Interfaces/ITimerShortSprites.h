#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The ground and the clock of a short timer.
class ITimerShortSprites {
public:
    virtual ~ITimerShortSprites() = default;

    virtual Sprite TimerShort_Background() const = 0;
    virtual Sprite TimerShort_Clock() const = 0;
};

} // namespace Quandrel::Games::Vtx
