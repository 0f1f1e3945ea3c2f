/*
 * Asks an atlas for the layers of a win-streak tube, each as a single sprite.
 */
#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The tube that a win streak fills.
class IWinStreakMeterSprites {
public:
    virtual ~IWinStreakMeterSprites() = default;

    virtual Sprite WinStreakMeter_Fill() const = 0;
    virtual Sprite WinStreakMeter_Front() const = 0;
    // The glow is sliced from bottom to top, not left to right, and is not joined into a set.
    virtual Sprite WinStreakMeter_Glow_Bottom() const = 0;
    virtual Sprite WinStreakMeter_Glow_Mid() const = 0;
    virtual Sprite WinStreakMeter_Glow_Top() const = 0;
    virtual Sprite WinStreakMeter_Notch() const = 0;
    virtual Sprite WinStreakMeter_Streak() const = 0;
};

} // namespace Quandrel::Games::Vtx
