#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The badge of a legend.
class ILegendBadgeSprites {
public:
    virtual ~ILegendBadgeSprites() = default;

    virtual Sprite LegendBadge() const = 0;
};

} // namespace Quandrel::Games::Vtx
