#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The bar of a large timer.
class ITimerLargeSprites {
public:
    virtual ~ITimerLargeSprites() = default;

    virtual Image3PatchSprites Timer() const = 0;
};

} // namespace Quandrel::Games::Vtx
