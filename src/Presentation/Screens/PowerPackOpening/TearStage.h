#pragma once

#include "Presentation/Atlases/Interfaces/IPowerPackOpeningSprites.h"
#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"

#include <array>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

/// One of the three blows that open a pack: the pack as that blow leaves it, and the frames of the slash.
class TearStage final : public VtxControl {
public:
    struct CreateArgs {
        Ref<IControlContainer> Parent;
        Ref<QdMaterial> CommonMat;
        Ref<QdMaterial> PowerPackMat;
        const IPowerPackOpeningSprites* Sprites = nullptr;
    };

    /// All three in their order, disabled.
    static std::array<Ref<TearStage>, 3> CreateAll(const CreateArgs& args);

    /// Resolved when the last frame of the slash is over.
    IPromise<> Animate();

private:
    struct Design;

    static Ref<TearStage> Create(const CreateArgs& args, const Design& design);

    Ref<Image> main;
    std::vector<Ref<Image>> slashes;
    float twist = 0; ///< Degrees.
};

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
