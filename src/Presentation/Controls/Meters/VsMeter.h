#pragma once

#include "Presentation/Atlases/Interfaces/IVsMeterSprites.h"
#include "Presentation/Bases/VtxControl.h"

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A bar split between the points won, in yellow, and the points lost, in blue.
class VsMeter final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        int LostValue = 0; ///< Percent.
        Ref<QdMaterial> Material;
        const IVsMeterSprites* Sprites = nullptr;
        int WonValue = 0; ///< Percent.
    };

    static Ref<VsMeter> Create(const CreateArgs& args);

private:
    void CreatePercentage(const char* name, float x, int percent);
};

} // namespace Quandrel::Games::Vtx
