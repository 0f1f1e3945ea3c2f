/*
 * Offers a three-part plate for each of three rarities, and GetFor to choose among them.
 */
#pragma once

#include "Domain.Static/Models/Character.h"
#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The plate of each rarity.
class IRarityBadgeSprites {
public:
    virtual ~IRarityBadgeSprites() = default;

    // An atlas may override just the plates it has; GetFor returns Image3PatchSprites::None for
    // the others.
    virtual Image3PatchSprites Common() const { return Image3PatchSprites::None; }
    virtual Image3PatchSprites Epic() const { return Image3PatchSprites::None; }
    virtual Image3PatchSprites Rare() const { return Image3PatchSprites::None; }

    Image3PatchSprites GetFor(CharacterRarity rarity) const;
};

} // namespace Quandrel::Games::Vtx
