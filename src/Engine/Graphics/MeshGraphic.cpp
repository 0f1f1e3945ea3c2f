/*
 * Keeps a mesh drawn in world space; handing it out for editing first invalidates what was drawn
 * from it.
 */
#include "Engine/Graphics/MeshGraphic.h"

#include <utility>

namespace Quandrel::Engine {

MeshGraphic::MeshGraphic(Mesh shape, Ref<Material> material) : shape(std::move(shape)) {
    SetSpace(DrawSpace::World);
    SetDrawMaterial(std::move(material));
}

Mesh& MeshGraphic::EditShape() {
    InvalidateMesh();
    return shape;
}

} // namespace Quandrel::Engine
