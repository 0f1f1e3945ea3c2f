/*
 * Adds the panel's own pieces to those of ICountdownSmallSprites, so one atlas object can serve
 * the panel and its countdown.
 */
#pragma once

#include "Presentation/Atlases/Interfaces/ICountdownSmallSprites.h"

namespace Quandrel::Games::Vtx {

/// The panel of the token doublers.
class ITokenDoublerPanelSprites : public ICountdownSmallSprites {
public:
    virtual Sprite TokenDoublerPanel_Extender() const = 0;
    virtual Sprite TokenDoublerPanel_Icon() const = 0;
    virtual Sprite TokenDoublerPanel_Plus() const = 0;
    virtual Sprite TokenDoublerPanel_Right() const = 0;
};

} // namespace Quandrel::Games::Vtx
