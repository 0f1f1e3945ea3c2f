#pragma once

#include "Presentation/Atlases/Interfaces/ICharacterSkinCardSprites.h"
#include "Presentation/Atlases/Interfaces/ISkinPurchaseSprites.h"

namespace Quandrel::Games::Vtx {

/// The skins tab of the character inspector.
class ICharacterInspectorSprites_Skins : public ICharacterSkinCardSprites, public ISkinPurchaseSprites {
public:
    virtual Sprite Selected_Lasso() const = 0;
};

} // namespace Quandrel::Games::Vtx
