/*
 * Sets up and updates the mesh of a textured quad. `Configure` must run first, since it finds the
 * graphic and stores the material, pivot and size that the update methods work from. After that, a
 * pivot change rewrites the vertices and a sprite change rewrites only the UVs.
 */
#include "Quandrel.Games.Core.Engine/Props/BillboardRenderer.h"

#include "Engine/Graphics/Primitives.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/MeshBuilders.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"
#include "Quandrel.Games.Core.Engine/Rendering/UvBuilder.h"

namespace Quandrel::Games {

Ref<BillboardRenderer> BillboardRenderer::Configure(const CreateArgs& args) {
    pivot = args.Pivot;
    size = args.Size;
    material = args.Material;
    if (!material) {
        material = QdMaterial::Create(this, args.Shader ? args.Shader : ShaderStore::AlphaSelfIllum_MultFAlpha(), args.Texture);
    }

    // An object made from a primitive has its graphic already.
    graphic = Owner().GetOrAddComponent<Engine::MeshGraphic>();
    graphic->SetDrawMaterial(material->Material());
    graphic->EditShape() = Engine::PrimitiveMesh(Engine::PrimitiveShape::Quad);
    graphic->EditShape().SetPositions(VerticesBuilder::BuildQuad(size, pivot));

    // Must come before `UpdateSprite`, which passes this size to the UV builder; without a texture
    // it stays {1, 1}.
    if (const Ref<QdTexture>& texture = args.Texture ? args.Texture : material->MainTexture()) {
        textureBaseSize = texture->BaseSize();
    }
    if (args.Sprite) {
        UpdateSprite(*args.Sprite);
    }
    return this;
}

void BillboardRenderer::UpdatePivot(const Pivot3D& newPivot) {
    Engine::Transform& transform = Transform();
    // With size {2, 2}, going from `MiddleCenter` (-0.5, -0.5) to `BottomLeft` (0, 0) shifts the
    // object by (-1, -1), to where the quad's lower left corner was. The shift is in the object's
    // own space, so scale and rotation are applied before it is added to the position.
    const Engine::Vector3 shift((pivot.Point - newPivot.Point) * size, 0);
    transform.SetLocalPosition(transform.LocalPosition() + transform.LocalRotation() * (transform.LocalScale() * shift));

    pivot = newPivot;
    graphic->EditShape().SetPositions(VerticesBuilder::BuildQuad(size, pivot));
}

void BillboardRenderer::UpdateSprite(const Sprite& sprite) {
    graphic->EditShape().SetUvs(UvBuilder::Build(sprite.Rect, textureBaseSize));
}

} // namespace Quandrel::Games
