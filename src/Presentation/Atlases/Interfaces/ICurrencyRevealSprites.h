#pragma once

#include "Presentation/Atlases/Interfaces/ICurrencyTraySprites.h"

namespace Quandrel::Games::Vtx {

/// The reveal of a currency: a heap of each, and the single pieces that fly to the tray.
class ICurrencyRevealSprites : public ICurrencyTraySprites {
public:
    virtual Sprite Glow() const = 0;
    virtual Sprite CurrencyReveal_Coin() const = 0;
    virtual Sprite CurrencyReveal_Coins() const = 0;
    virtual Sprite CurrencyReveal_Credit() const = 0;
    virtual Sprite CurrencyReveal_Credits() const = 0;
    virtual Sprite CurrencyReveal_Gem() const = 0;
    virtual Sprite CurrencyReveal_Gems() const = 0;
    virtual Sprite CurrencyReveal_Splash() const = 0;

    virtual Image3PatchSprites CurrencyReveal_Button() const = 0;
};

} // namespace Quandrel::Games::Vtx
