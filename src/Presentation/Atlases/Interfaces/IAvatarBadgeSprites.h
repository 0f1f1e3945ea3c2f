#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The hexagon that holds an avatar.
class IAvatarBadgeSprites {
public:
    virtual ~IAvatarBadgeSprites() = default;

    virtual Sprite AvatarBadge_Base() const = 0;
    virtual Sprite AvatarBadge_Fill() const = 0;
};

} // namespace Quandrel::Games::Vtx
