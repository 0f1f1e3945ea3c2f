#pragma once

#include "Presentation/Atlases/Interfaces/ISaleRibbonSprites.h"
#include "Presentation/Bases/VtxControl.h"

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

/// A ribbon that announces a sale, as wide as the word for it.
class SaleRibbon final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        const ISaleRibbonSprites* Sprites = nullptr;
    };

    static Ref<SaleRibbon> Create(const CreateArgs& args);
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
