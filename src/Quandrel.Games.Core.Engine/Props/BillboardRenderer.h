#pragma once

#include "Engine/Graphics/MeshGraphic.h"
#include "Quandrel.Games.Core.Engine/Components/QdBehaviour.h"
#include "Quandrel.Games.Core.Engine/Props/Pivot3D.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <optional>

namespace Quandrel::Games {

/// Gives its scene object a quad that shows a texture, or one sprite of it.
class BillboardRenderer final : public QdBehaviour {
public:
    struct CreateArgs {
        Ref<QdMaterial> Material; ///< Else a new one, from `Shader` and `Texture`.
        Pivot3D Pivot = Pivot3D::MiddleCenter;
        const Engine::Shader* Shader = nullptr; ///< Else the texture times "_Alpha".
        Engine::Vector2 Size{1, 1};
        std::optional<Games::Sprite> Sprite;
        Ref<QdTexture> Texture;
    };

    Ref<BillboardRenderer> Configure(const CreateArgs& args);

    const Ref<QdMaterial>& Material() const { return material; }

    /// Moves the scene object so that the quad stays where it is.
    void UpdatePivot(const Pivot3D& newPivot);
    void UpdateSprite(const Sprite& sprite);

private:
    Ref<Engine::MeshGraphic> graphic;
    Ref<QdMaterial> material;
    Pivot3D pivot;
    Engine::Vector2 size;
    Engine::Vector2 textureBaseSize{1, 1};
};

} // namespace Quandrel::Games
