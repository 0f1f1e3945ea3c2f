#pragma once

#include "Presentation/Atlases/Interfaces/IWinStreakMeterSprites.h"

namespace Quandrel::Games::Vtx {

/// A small win-streak meter with its bonus.
class IWinStreakBadgeSprites : public IWinStreakMeterSprites {
public:
    virtual Sprite WinStreakBadge_Bolt() const = 0;
};

} // namespace Quandrel::Games::Vtx
