/*
 * Adds the popup's own pieces to those of four bases, so that a single atlas can feed the timer,
 * the skin card, the meter and the purchase button.
 */
#pragma once

#include "Presentation/Atlases/Interfaces/ICharacterSkinCardSprites.h"
#include "Presentation/Atlases/Interfaces/IEventTimerSprites.h"
#include "Presentation/Atlases/Interfaces/ISkinEventMeterSprites.h"
#include "Presentation/Atlases/Interfaces/ISkinPurchaseSprites.h"

namespace Quandrel::Games::Vtx {

/// The popup of a skin event.
class ISkinEventSprites : public IEventTimerSprites,
                          public ICharacterSkinCardSprites,
                          public ISkinEventMeterSprites,
                          public ISkinPurchaseSprites {
public:
    virtual Sprite Background_Combined() const = 0;
    // The off button is handed out slice by slice, whereas ISkinPurchaseSprites also joins its on
    // button into a set.
    virtual Sprite Button_Off_Left() const = 0;
    virtual Sprite Button_Off_Mid() const = 0;
    virtual Sprite Button_Off_Right() const = 0;
    virtual Sprite Halftone() const = 0;
    virtual Sprite PopUp_CloseBtn() const = 0;
    virtual Sprite Tick() const = 0;
};

} // namespace Quandrel::Games::Vtx
