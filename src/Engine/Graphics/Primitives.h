#pragma once

#include "Engine/Graphics/Mesh.h"
#include "Engine/Scene/SceneObject.h"

#include <string>

namespace Quandrel::Engine {

/// Each is centred on its origin.
enum class PrimitiveShape {
    Quad,     ///< 1 x 1 in the x-y plane, to be seen from -z; corners in the order of `Mesh::AddQuad`.
    Plane,    ///< 10 x 10 in the x-z plane.
    Cube,     ///< 1 x 1 x 1.
    Cylinder, ///< 1 across and 2 tall along y.
    Sphere,   ///< 1 across.
};

Mesh PrimitiveMesh(PrimitiveShape shape);

/// A new root object with a `MeshGraphic` of that shape. It has no collider until it is given one.
Ref<SceneObject> CreatePrimitive(PrimitiveShape shape, std::string name = "Primitive");

} // namespace Quandrel::Engine
