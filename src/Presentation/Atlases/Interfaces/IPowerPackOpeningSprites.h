#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// A power pack, whole and in the pieces that each tap tears it into.
class IPowerPackOpeningSprites {
public:
    virtual ~IPowerPackOpeningSprites() = default;

    virtual Sprite PowerPack() const = 0;
    virtual Sprite Title_Halftone() const = 0;
    virtual Sprite Tap_01_Pack_Main() const = 0;
    virtual Sprite Tap_01_Pack_Second() const = 0;
    virtual Sprite Tap_02_Pack_Main() const = 0;
    virtual Sprite Tap_02_Pack_Second() const = 0;
    virtual Sprite Tap_02_Pack_Third() const = 0;
    virtual Sprite Tap_03_Pack_Main() const = 0;
    virtual Sprite Tap_03_Pack_Second() const = 0;
    virtual Sprite Tap_03_Pack_Third() const = 0;
    virtual Sprite Tap_03_Pack_Fourth() const = 0;
};

} // namespace Quandrel::Games::Vtx
