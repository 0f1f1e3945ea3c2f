#pragma once

#include "Engine/Graphics/Graphic.h"

namespace Quandrel::Engine {

/// Draws a given mesh in the world.
class MeshGraphic final : public Graphic {
public:
    explicit MeshGraphic(Mesh shape = {}, Ref<Material> material = {});

    const Mesh& Shape() const { return shape; }
    /// For changing the mesh; ask again for each change.
    Mesh& EditShape();

private:
    void FillMesh(Mesh& mesh) override { mesh = shape; }

    Mesh shape;
};

} // namespace Quandrel::Engine
