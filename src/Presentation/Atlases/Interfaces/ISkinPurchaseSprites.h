/*
 * Asks an atlas for the pieces of a purchase button and its discount marks, and joins the sliced
 * ones into sets. The strike and the tag are single sprites.
 */
#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The button that buys a skin, and the marks of a discount on it.
class ISkinPurchaseSprites {
public:
    virtual ~ISkinPurchaseSprites() = default;

    virtual Sprite Button_On_Left() const = 0;
    virtual Sprite Button_On_Mid() const = 0;
    virtual Sprite Button_On_Right() const = 0;
    virtual Sprite CreditCluster_On() const = 0;
    virtual Sprite PriceDiscount_Ribbon_Left() const = 0;
    virtual Sprite PriceDiscount_Ribbon_Mid() const = 0;
    virtual Sprite PriceDiscount_Ribbon_Right() const = 0;
    virtual Sprite PriceDiscount_Strike() const = 0;
    virtual Sprite PriceDiscount_Tag() const = 0;

    // Calls the three getters afresh each time and keeps nothing, so the set follows whatever the
    // atlas returns at that moment.
    Image3PatchSprites Button_On() const { return {Button_On_Left(), Button_On_Mid(), Button_On_Right()}; }
    Image3PatchSprites PriceDiscount_Ribbon() const {
        return {PriceDiscount_Ribbon_Left(), PriceDiscount_Ribbon_Mid(), PriceDiscount_Ribbon_Right()};
    }
};

} // namespace Quandrel::Games::Vtx
