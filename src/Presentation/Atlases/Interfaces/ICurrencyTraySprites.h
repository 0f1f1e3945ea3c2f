/*
 * Supplies the parts of a currency tray and joins the capsule's three pieces into one image.
 */
#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The capsule of a currency tray and the pictures on it.
class ICurrencyTraySprites {
public:
    virtual ~ICurrencyTraySprites() = default;

    virtual Sprite CurrencyTray_Capsule_Left() const = 0;
    virtual Sprite CurrencyTray_Capsule_Mid() const = 0;
    virtual Sprite CurrencyTray_Capsule_Right() const = 0;
    virtual Sprite CurrencyTray_Cluster_Coins() const = 0;
    virtual Sprite CurrencyTray_Cluster_Gems() const = 0;

    // Optional, unlike the coin and gem clusters: an atlas without credits or a plus sign gives
    // Sprite::None.
    virtual Sprite CurrencyTray_Cluster_Credits() const { return Sprite::None; }
    virtual Sprite CurrencyTray_Plus() const { return Sprite::None; }

    // Reads the getters anew on each call, in the order left, middle, right.
    Image3PatchSprites CurrencyTray_Capsule() const {
        return {CurrencyTray_Capsule_Left(), CurrencyTray_Capsule_Mid(), CurrencyTray_Capsule_Right()};
    }
};

} // namespace Quandrel::Games::Vtx
