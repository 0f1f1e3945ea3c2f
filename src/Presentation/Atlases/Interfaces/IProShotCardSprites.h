#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

namespace Game {
class ShotType;
} // namespace Game

/// The card of a pro shot, and the icon of each shot.
class IProShotCardSprites {
public:
    virtual ~IProShotCardSprites() = default;

    virtual Sprite ProShot_Card_Locked_Chain_Left() const = 0;
    virtual Sprite ProShot_Card_Locked_Chain_Right() const = 0;
    virtual Sprite ProShot_Card_Locked_Gradient() const = 0;
    virtual Sprite ProShot_Card_Locked_Padlock() const = 0;
    virtual Sprite ProShot_Card_LowerBW() const = 0;
    virtual Sprite ProShot_Card_LowerGold() const = 0;
    virtual Sprite ProShot_Card_Mega() const = 0;
    virtual Sprite ProShot_Card_TopBlue() const = 0;
    virtual Sprite ProShot_Card_TopBW() const = 0;
    virtual Sprite ProShot_Card_TopYellow() const = 0;

    virtual Sprite ProShot_Card_Shot_Chop() const = 0;
    virtual Sprite ProShot_Card_Shot_ChopServe() const = 0;
    virtual Sprite ProShot_Card_Shot_Flip() const = 0;
    virtual Sprite ProShot_Card_Shot_Loop() const = 0;
    virtual Sprite ProShot_Card_Shot_MegaChop() const = 0;
    virtual Sprite ProShot_Card_Shot_MegaLoop() const = 0;

    /// Warns of a shot that is no pro shot, and gives it the chop's icon.
    Sprite GetCardShotIcon(Game::ShotType type, bool isMega) const;
};

} // namespace Quandrel::Games::Vtx
