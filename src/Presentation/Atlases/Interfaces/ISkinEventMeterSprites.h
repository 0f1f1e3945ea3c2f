/*
 * Asks an atlas for the layers of an item meter and joins the three glow slices into one set.
 */
#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The meter of the items collected in a skin event.
class ISkinEventMeterSprites {
public:
    virtual ~ISkinEventMeterSprites() = default;

    virtual Sprite Meter_Back() const = 0;
    virtual Sprite Meter_Cover() const = 0;
    virtual Sprite Meter_Fill() const = 0;
    virtual Sprite Meter_Glow_Left() const = 0;
    virtual Sprite Meter_Glow_Mid() const = 0;
    virtual Sprite Meter_Glow_Right() const = 0;
    virtual Sprite Meter_Item() const = 0;
    virtual Sprite Meter_Item_Glow() const = 0;

    // Covers the glow of the meter only; Meter_Item_Glow is a single sprite and stays outside the
    // set.
    Image3PatchSprites MeterGlow() const { return {Meter_Glow_Left(), Meter_Glow_Mid(), Meter_Glow_Right()}; }
};

} // namespace Quandrel::Games::Vtx
