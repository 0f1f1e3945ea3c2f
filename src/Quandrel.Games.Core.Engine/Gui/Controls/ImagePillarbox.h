#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/GraphicControl.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/SpriteSets.h"

#include <optional>

namespace Quandrel::Games {

/// A picture at its own size, with two stretched sides that fill the rest of the width. It is always as high as the picture.
class ImagePillarbox : public GraphicControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        bool Interactable = false;
        Ref<QdMaterial> Material; ///< Used as it is, in place of `Shader` and `Texture`.
        const Engine::Shader* Shader = nullptr;
        std::optional<ImagePillarboxSprites> Sprites; ///< Else the whole texture.
        Ref<QdTexture> Texture;
    };

    static Ref<ImagePillarbox> Create(const CreateArgs& args);
};

} // namespace Quandrel::Games
