/*
 * Sets the same three-piece contract as INavFooterLeftSprites under names of its own, so one atlas
 * can implement both.
 */
#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The footer that leads on.
class INavFooterRightSprites {
public:
    virtual ~INavFooterRightSprites() = default;

    virtual Sprite NavFooterRight_Left() const = 0;
    virtual Sprite NavFooterRight_Mid() const = 0;
    virtual Sprite NavFooterRight_Right() const = 0;
};

} // namespace Quandrel::Games::Vtx
