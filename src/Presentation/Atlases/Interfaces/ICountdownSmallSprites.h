#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The ground and the icon of a small countdown.
class ICountdownSmallSprites {
public:
    virtual ~ICountdownSmallSprites() = default;

    virtual Sprite CountdownSmall_Background() const = 0;
    virtual Sprite CountdownSmall_Icon() const = 0;
};

} // namespace Quandrel::Games::Vtx
