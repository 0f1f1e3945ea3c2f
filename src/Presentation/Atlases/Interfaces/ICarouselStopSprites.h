#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The page dots of a carousel.
class ICarouselStopSprites {
public:
    virtual ~ICarouselStopSprites() = default;

    virtual Sprite CarouselStop_OFF() const = 0;
    virtual Sprite CarouselStop_ON() const = 0;
};

} // namespace Quandrel::Games::Vtx
