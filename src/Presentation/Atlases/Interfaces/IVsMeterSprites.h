/*
 * Asks an atlas for a blue and a yellow half, each in three slices, and the piece named for where
 * they meet.
 */
#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The bar of points won against points lost.
class IVsMeterSprites {
public:
    virtual ~IVsMeterSprites() = default;

    // The slices are given singly; no joined set is offered for either colour.
    virtual Sprite VsMeter_Blue_Left() const = 0;
    virtual Sprite VsMeter_Blue_Extender() const = 0;
    virtual Sprite VsMeter_Blue_Right() const = 0;
    virtual Sprite VsMeter_Yellow_Left() const = 0;
    virtual Sprite VsMeter_Yellow_Extender() const = 0;
    virtual Sprite VsMeter_Yellow_Right() const = 0;
    virtual Sprite VsMeter_Meet() const = 0;
};

} // namespace Quandrel::Games::Vtx
