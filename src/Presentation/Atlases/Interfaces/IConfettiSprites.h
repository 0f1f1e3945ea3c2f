/*
 * Requires an atlas to supply confetti in two shapes, each in the same six colours, as separate
 * sprites.
 */
#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The pieces of confetti.
class IConfettiSprites {
public:
    virtual ~IConfettiSprites() = default;

    // Six colours in two shapes make twelve getters, none with a default. A new colour needs both
    // a Rect and a Round getter to keep the sets equal.
    virtual Sprite Confetti_Rect_Blue() const = 0;
    virtual Sprite Confetti_Rect_Green() const = 0;
    virtual Sprite Confetti_Rect_Orange() const = 0;
    virtual Sprite Confetti_Rect_Pink() const = 0;
    virtual Sprite Confetti_Rect_Red() const = 0;
    virtual Sprite Confetti_Rect_Yellow() const = 0;
    virtual Sprite Confetti_Round_Blue() const = 0;
    virtual Sprite Confetti_Round_Green() const = 0;
    virtual Sprite Confetti_Round_Orange() const = 0;
    virtual Sprite Confetti_Round_Pink() const = 0;
    virtual Sprite Confetti_Round_Red() const = 0;
    virtual Sprite Confetti_Round_Yellow() const = 0;
};

} // namespace Quandrel::Games::Vtx
