#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// What marks a reward of a special pack.
class ISpecialPackConversionRewardSprites {
public:
    virtual ~ISpecialPackConversionRewardSprites() = default;

    virtual Sprite Sparkle() const = 0;
    virtual Sprite Tick() const = 0;
};

} // namespace Quandrel::Games::Vtx
