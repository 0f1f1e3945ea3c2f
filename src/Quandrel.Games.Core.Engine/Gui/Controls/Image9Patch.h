#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/GraphicControl.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/SlicedGraphics.h"

#include <optional>

namespace Quandrel::Games {

/// A picture that stretches both ways between four corners. It takes the pointer, and no mask clips it.
class Image9Patch : public GraphicControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;            ///< Used as it is, in place of `Texture`.
        std::optional<Engine::Vector2> Size; ///< Else the layout's; never less than the corners. A stretched layout ignores it.
        Image9PatchSprites Sprites;
        Ref<QdTexture> Texture;
    };

    /// Throws without a material or a texture.
    static Ref<Image9Patch> Create(const CreateArgs& args);

    void SetSprites(const Image9PatchSprites& sprites) { renderer->SetSprites(sprites); }
    Engine::Vector2 MinSize() const { return renderer->MinSize(); }

private:
    Ref<NineSliceGraphic> renderer;
};

} // namespace Quandrel::Games
