#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The badge of a star-league winner.
class IStarBadgeSprites {
public:
    virtual ~IStarBadgeSprites() = default;

    virtual Sprite StarBadge() const = 0;
    virtual Sprite StarBadge_Streak() const = 0;
};

} // namespace Quandrel::Games::Vtx
