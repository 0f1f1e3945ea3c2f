/*
 * Ties a graphic to its material, and fills or recolours meshes in the graphic's tint.
 */
#include "Quandrel.Games.Core.Engine/Gui/Graphics/QdGraphic.h"

#include <utility>

namespace Quandrel::Games {

void QdGraphic::SetMaterial(Ref<QdMaterial> value) {
    // Reads the value before the next line moves it away.
    SetDrawMaterial(value->Material());
    material = std::move(value);
}

Engine::Vector2 QdGraphic::TextureBaseSize() const {
    // Falls back to 1 by 1, not zero, without a material or main texture.
    return material && material->MainTexture() ? material->MainTexture()->BaseSize() : Engine::Vector2(1, 1);
}

bool QdGraphic::RecolourInTint(Engine::Mesh& mesh) const {
    for (Engine::Vertex& vertex : mesh.Vertices) {
        vertex.Tint = Tint();
    }
    return true;
}

void RectangleGraphic::FillMesh(Engine::Mesh& mesh) {
    mesh.AddQuad(Transform().Rectangle(), {0, 0, 1, 1}, Tint());
}

} // namespace Quandrel::Games
