/*
 * Combines the older reward marks and the large timer with the art of the older popup. It shares
 * no base with ISpecialPackConversionSprites, so an atlas written for one cannot be passed as the
 * other.
 */
#pragma once

#include "Presentation/Atlases/Interfaces/ISpecialPackConversionRewardSprites_Old.h"
#include "Presentation/Atlases/Interfaces/ITimerLargeSprites.h"

namespace Quandrel::Games::Vtx {

/// The older offer popup.
class ISpecialPackConversionSprites_Old : public ISpecialPackConversionRewardSprites_Old, public ITimerLargeSprites {
public:
    virtual Sprite Button_Gold_Left() const = 0;
    virtual Sprite Button_Gold_Mid() const = 0;
    virtual Sprite Button_Gold_Right() const = 0;
    virtual Sprite Flake() const = 0;
    virtual Sprite Pack_Arrow() const = 0;
    virtual Sprite Pack_Avatar() const = 0;
    virtual Sprite Pack_Ball() const = 0;
    virtual Sprite Pack_Coins() const = 0;
    virtual Sprite Pack_Doubler() const = 0;
    virtual Sprite Pack_Gems() const = 0;
    virtual Sprite Pack_Gradient_Lower() const = 0;
    virtual Sprite Pack_Loop() const = 0;
    virtual Sprite Pack_Product_Strip() const = 0;
    virtual Sprite Pack_Stroke_Bottom() const = 0;
    virtual Sprite Pack_Stroke_Mid() const = 0;
    virtual Sprite Pack_Top() const = 0;
    virtual Sprite PopUp_CloseBtn() const = 0;
    // Declared here directly, whereas the newer popup inherits a method of this name from
    // ISpecialPackConversionRewarderSprites.
    virtual Sprite Reward_Coin() const = 0;
    virtual Sprite Reward_Gem() const = 0;
    virtual Sprite Token_Earned_Doubler() const = 0;

    // The gold button is built from slices; the newer popup's BuyButton is asked of the atlas as a
    // finished set.
    Image3PatchSprites Button_Gold() const { return {Button_Gold_Left(), Button_Gold_Mid(), Button_Gold_Right()}; }
};

} // namespace Quandrel::Games::Vtx
