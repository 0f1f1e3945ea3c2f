/*
 * Asks an atlas for the pieces of a power meter and joins the slices of its fill into sets of
 * three. The joining methods are not virtual: they call the slice getters, so an atlas overrides
 * the slices and gets both sets from them.
 */
#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The power ball and the bar beside it.
class IPowerMeterSprites {
public:
    virtual ~IPowerMeterSprites() = default;

    virtual Sprite PowerMeter_Fill_Off_Left() const = 0;
    virtual Sprite PowerMeter_Fill_Off_Mid() const = 0;
    virtual Sprite PowerMeter_Fill_Off_Right() const = 0;
    virtual Sprite PowerMeter_Fill_On_Left() const = 0;
    virtual Sprite PowerMeter_Fill_On_Mid() const = 0;
    virtual Sprite PowerMeter_Fill_On_Right() const = 0;
    virtual Sprite PowerMeter_Back() const = 0;
    virtual Sprite PowerMeter_Bolt() const = 0;
    virtual Sprite PowerMeter_Front() const = 0;
    virtual Sprite PowerMeter_PowerBall() const = 0;

    // Optional, unlike the pieces above: an atlas that does not override it hands back
    // Sprite::None.
    virtual Sprite Sparkle() const { return Sprite::None; }

    Image3PatchSprites PowerMeter_Fill_Off() const {
        return {PowerMeter_Fill_Off_Left(), PowerMeter_Fill_Off_Mid(), PowerMeter_Fill_Off_Right()};
    }
    Image3PatchSprites PowerMeter_Fill_On() const {
        return {PowerMeter_Fill_On_Left(), PowerMeter_Fill_On_Mid(), PowerMeter_Fill_On_Right()};
    }
};

} // namespace Quandrel::Games::Vtx
