#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The bar of a large countdown.
class ICountdownLargeSprites {
public:
    virtual ~ICountdownLargeSprites() = default;

    virtual Image3PatchSprites Countdown() const = 0;
};

} // namespace Quandrel::Games::Vtx
