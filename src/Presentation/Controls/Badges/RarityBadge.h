#pragma once

#include "Presentation/Atlases/Interfaces/IRarityBadgeSprites.h"
#include "Presentation/Bases/VtxControl.h"

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A character's rarity on a plate as wide as the word.
class RarityBadge final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        const IRarityBadgeSprites* Sprites = nullptr;
    };

    static Ref<RarityBadge> Create(const CreateArgs& args, CharacterRarity rarity);
};

} // namespace Quandrel::Games::Vtx
