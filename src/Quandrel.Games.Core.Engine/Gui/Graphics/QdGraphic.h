#pragma once

#include "Engine/Graphics/Graphic.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"

namespace Quandrel::Games {

/// A canvas graphic that draws with a `QdMaterial`, and that no enclosing mask clips. A subclass fills in the mesh.
class QdGraphic : public Engine::Graphic {
public:
    QdGraphic() { SetClippable(false); }

    const Ref<QdMaterial>& Material() const { return material; }
    void SetMaterial(Ref<QdMaterial> value);

protected:
    /// What sprite rectangles are measured in: the base size of the material's main texture.
    Engine::Vector2 TextureBaseSize() const;
    /// For a graphic that fills every vertex in its tint, and nothing else of it by the tint: gives each vertex the present
    /// one, so that a fade recolours the mesh rather than fills it anew.
    bool RecolourInTint(Engine::Mesh& mesh) const;

private:
    Ref<QdMaterial> material;
};

/// One that masks do clip.
class QdMaskableGraphic : public QdGraphic {
public:
    QdMaskableGraphic() { SetClippable(true); }
};

/// One quad over the whole rectangle, with the whole texture.
class RectangleGraphic final : public QdMaskableGraphic {
    void FillMesh(Engine::Mesh& mesh) override;
    bool RecolourMesh(Engine::Mesh& mesh) override { return RecolourInTint(mesh); }
};

/// Draws nothing, and takes the pointer over its rectangle.
class InvisiGraphic final : public Engine::Graphic {};

} // namespace Quandrel::Games
