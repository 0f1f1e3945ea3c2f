/*
 * Adds the portraits and card parts to the sprites of the power meter, the rarity badge and the
 * speech bubble, so that one atlas object can serve a whole card.
 */
#pragma once

#include "Core/Ids.h"
#include "Presentation/Atlases/Interfaces/IPowerMeterSprites.h"
#include "Presentation/Atlases/Interfaces/IRarityBadgeSprites.h"
#include "Presentation/Atlases/Interfaces/ISpeechBubbleSprites.h"

namespace Quandrel::Games::Vtx {

/// The card of a character, and every portrait for it.
class ICharacterCardSprites : public IPowerMeterSprites, public IRarityBadgeSprites, public ISpeechBubbleSprites {
public:
    // A new character needs a getter here and a case in Character, which otherwise falls back to
    // the first of these.
    virtual Sprite PowerPack_Card_Marva() const = 0;
    virtual Sprite PowerPack_Card_Brody() const = 0;
    virtual Sprite PowerPack_Card_Sherman() const = 0;
    virtual Sprite PowerPack_Card_Jatt() const = 0;
    virtual Sprite PowerPack_Card_Nana() const = 0;
    virtual Sprite PowerPack_Card_JiYu() const = 0;
    virtual Sprite PowerPack_Card_Rune() const = 0;
    virtual Sprite PowerPack_Card_Kosmo() const = 0;
    virtual Sprite PowerPack_Card_Romy() const = 0;
    virtual Sprite PowerPack_Card_Cho() const = 0;

    virtual Sprite Card_Divider() const = 0;
    virtual Sprite PowerPack_Card_Hexagons() const = 0;
    virtual Sprite PowerPack_Card_TopFront() const = 0;
    virtual Sprite PowerPack_Card_Upgrade_Bottom() const = 0;

    // Not virtual: an atlas changes the outcome by overriding the portrait getters, not this
    // method.
    Sprite Character(CharacterId id) const;
};

} // namespace Quandrel::Games::Vtx
