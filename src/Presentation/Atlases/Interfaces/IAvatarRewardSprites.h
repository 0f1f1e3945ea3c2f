#pragma once

#include "Presentation/Atlases/Interfaces/IConfettiSprites.h"

namespace Quandrel::Games::Vtx {

/// The celebration of an avatar won in a skin event.
class IAvatarRewardSprites : public IConfettiSprites {
public:
    virtual Sprite Logo() const = 0;
    virtual Sprite Meter_Item_Glow() const = 0;
};

} // namespace Quandrel::Games::Vtx
