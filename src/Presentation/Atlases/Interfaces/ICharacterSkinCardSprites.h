/*
 * Splits the sprites of a skin card into those each atlas must supply and those it may leave out,
 * and joins the gradient pieces into one image.
 */
#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The card of a skin, and what covers it while it is locked.
class ICharacterSkinCardSprites {
public:
    virtual ~ICharacterSkinCardSprites() = default;

    virtual Sprite CharacterSkinCard_Base_Bottom() const = 0;
    virtual Sprite CharacterSkinCard_Base_Top() const = 0;
    virtual Sprite CharacterSkinCard_Streak() const = 0;

    // Sprite::None by default, so an atlas that shows no locked cards need not override these.
    virtual Sprite CharacterSkinCard_Chain() const { return Sprite::None; }
    virtual Sprite CharacterSkinCard_Gradient_Left() const { return Sprite::None; }
    virtual Sprite CharacterSkinCard_Gradient_Mid() const { return Sprite::None; }
    virtual Sprite CharacterSkinCard_Gradient_Right() const { return Sprite::None; }
    virtual Sprite CharacterSkinCard_Padlock() const { return Sprite::None; }

    // With no overrides, all three pieces are Sprite::None.
    Image3PatchSprites Card_Gradient() const {
        return {CharacterSkinCard_Gradient_Left(), CharacterSkinCard_Gradient_Mid(), CharacterSkinCard_Gradient_Right()};
    }
};

} // namespace Quandrel::Games::Vtx
