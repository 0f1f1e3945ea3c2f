#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/GraphicControl.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/SlicedGraphics.h"

#include <optional>

namespace Quandrel::Games {

/// A picture that stretches sideways between two caps. It is always as high as they are.
class Image3Patch : public GraphicControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        bool FadesAlone = false; ///< Fades by its tint, without the others that share its material.
        bool Interactable = false;
        Ref<QdMaterial> Material; ///< Used as it is, in place of `Texture`.
        Image3PatchSprites Sprites;
        Ref<QdTexture> Texture;
        std::optional<float> Width; ///< Where the layout gives none.
    };

    static Ref<Image3Patch> Create(const CreateArgs& args);

    void SetSprites(const Image3PatchSprites& sprites) { renderer->SetSprites(sprites); }
    float MinWidth() const { return renderer->MinWidth(); }

private:
    Ref<ThreeSliceGraphic> renderer;
};

} // namespace Quandrel::Games
