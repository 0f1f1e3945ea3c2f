/*
 * Combines the reward marks and the flying pieces of its two bases with the popup's own art, so
 * one atlas serves the popup and both of its parts.
 */
#pragma once

#include "Domain.Static/Models/PowerPack.h"
#include "Presentation/Atlases/Interfaces/ISpecialPackConversionRewardSprites.h"
#include "Presentation/Atlases/Interfaces/ISpecialPackConversionRewarderSprites.h"

namespace Quandrel::Games::Vtx {

/// The popup that offers a special pack.
class ISpecialPackConversionSprites : public ISpecialPackConversionRewardSprites, public ISpecialPackConversionRewarderSprites {
public:
    virtual Sprite Arrow() const = 0;
    virtual Sprite CloseButton() const = 0;
    virtual Sprite Footer() const = 0;
    virtual Sprite Gradient_Bottom() const = 0;
    virtual Sprite RewardArea_Strip() const = 0;
    virtual Sprite Stroke_Mid() const = 0;
    virtual Sprite Reward_Avatar() const = 0;
    // Not the inherited Reward_Coin: the singular and plural names are separate pure methods, and
    // an atlas must override both.
    virtual Sprite Reward_Coins() const = 0;
    virtual Sprite Reward_Credits() const = 0;
    virtual Sprite Reward_Gems() const = 0;
    virtual Sprite Reward_Glow() const = 0;
    virtual Sprite Reward_TokenDoublers() const = 0;

    virtual Image3PatchSprites BuyButton() const = 0;

    // Leaves the choice of sprite for each pack type to the atlas, and sets no fallback.
    virtual Sprite GetPowerPack(const PowerPackType& type) const = 0;
};

} // namespace Quandrel::Games::Vtx
