/*
 * Asks a concrete atlas for the left, middle and right pieces of a footer; it must supply all
 * three.
 */
#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The footer that leads back.
class INavFooterLeftSprites {
public:
    virtual ~INavFooterLeftSprites() = default;

    virtual Sprite NavFooterLeft_Left() const = 0;
    virtual Sprite NavFooterLeft_Mid() const = 0;
    virtual Sprite NavFooterLeft_Right() const = 0;
};

} // namespace Quandrel::Games::Vtx
