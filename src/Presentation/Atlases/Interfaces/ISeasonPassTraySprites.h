/*
 * Gathers what the season-pass tray draws: the title lettering and the short timer come from the
 * two bases, the rest is declared here. One atlas object can thus be passed on as any of the three
 * interfaces.
 */
#pragma once

#include "Presentation/Atlases/Interfaces/ISeasonPassTitleSprites.h"
#include "Presentation/Atlases/Interfaces/ITimerShortSprites.h"

namespace Quandrel::Games::Vtx {

/// The season-pass tray.
class ISeasonPassTraySprites : public ISeasonPassTitleSprites, public ITimerShortSprites {
public:
    virtual Image3PatchSprites SeasonPass_Arrow_Off() const = 0;
    virtual Image3PatchSprites SeasonPass_Arrow_On() const = 0;

    virtual Sprite SeasonPass_Crown() const = 0;
    virtual Sprite SeasonPass_Halftone() const = 0;
    virtual Sprite SeasonPass_Lasso() const = 0;
    virtual Sprite SeasonPass_Meter_Base() const = 0;
    virtual Sprite SeasonPass_Tier_Base() const = 0;
    virtual Sprite SeasonPass_Tier_Fill() const = 0;
    virtual Sprite SeasonPass_Tier_Fill_MaxTier() const = 0;
    virtual Sprite SeasonPass_Token() const = 0;
    virtual Sprite SeasonPass_VIP() const = 0;
    virtual Sprite SeasonPass_Wing() const = 0;
    // Pure here, though IPowerMeterSprites gives its Sparkle a default. A class that inherits both
    // meets both with one override.
    virtual Sprite Sparkle() const = 0;

    // The one optional piece declared here; without an override it is Sprite::None.
    virtual Sprite SeasonPass_Tier_Fill_Start() const { return Sprite::None; }

    /// In the season's own texture, not in this atlas.
    Sprite SeasonPass_Header() const { return {2, 2, 234, 54}; }
};

} // namespace Quandrel::Games::Vtx
