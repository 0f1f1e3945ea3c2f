#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// What marks a reward in the older offer popup.
class ISpecialPackConversionRewardSprites_Old {
public:
    virtual ~ISpecialPackConversionRewardSprites_Old() = default;

    virtual Sprite Glow() const = 0;
    virtual Sprite Row_Tick() const = 0;
    virtual Sprite Sparkle() const = 0;
};

} // namespace Quandrel::Games::Vtx
