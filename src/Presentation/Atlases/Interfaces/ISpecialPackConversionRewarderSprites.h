#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The pieces that fly to the trays when a special pack is bought.
class ISpecialPackConversionRewarderSprites {
public:
    virtual ~ISpecialPackConversionRewarderSprites() = default;

    virtual Sprite Reward_Coin() const = 0;
    virtual Sprite Reward_Credit() const = 0;
    virtual Sprite Reward_Gem() const = 0;
    virtual Sprite Reward_TokenDoubler() const = 0;
};

} // namespace Quandrel::Games::Vtx
