/*
 * Builds simple shapes as meshes and wraps them in scene objects. Flat shapes and the cube are
 * squares turned into place, while round ones sweep an outline about the y axis. Both ways take
 * quads from `Mesh::AddQuad` for their indices and texture coordinates, then move the vertices.
 */
#include "Engine/Graphics/Primitives.h"

#include "Engine/Graphics/MeshGraphic.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace Quandrel::Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr int Segments = 24;

/// Adds a square that looks along -z from `distance` before the origin, then turns it about the origin.
void AddFace(Mesh& mesh, float side, float distance, Vector3 degrees) {
    const Quaternion turn = FromEuler(degrees);
    for (Vertex& vertex : mesh.AddQuad({-side / 2, -side / 2, side, side})) {
        // The square is pushed out before it is turned, so a cube's faces at 0.5 end up on its six
        // sides.
        vertex.Position = turn * Vector3(vertex.Position.x, vertex.Position.y, -distance);
    }
}

/// Turns an outline of (radius, height) points, from the bottom up, about the y axis.
Mesh Revolve(const std::vector<Vector2>& outline) {
    // Each band between two outline points gets an equal share of the texture's height, whatever
    // its length: a third for the cylinder's three. An outline needs at least two points.
    const Vector2 cell(1.0f / Segments, 1.0f / static_cast<float>(outline.size() - 1));

    Mesh mesh;
    for (std::size_t ring = 0; ring + 1 < outline.size(); ++ring) {
        for (int segment = 0; segment < Segments; ++segment) {
            const Vector2 corner = Vector2(segment, ring) * cell;
            const auto quad = mesh.AddQuad({}, Rect::Between(corner, corner + cell));
            for (std::size_t i = 0; i < quad.size(); ++i) {
                // Corners 0 and 1 take the band's lower point, 2 and 3 the upper one.
                const Vector2& point = outline[ring + i / 2];
                const float angle = 2 * Pi * quad[i].Uv.x;
                quad[i].Position = {point.x * std::cos(angle), point.y, point.x * std::sin(angle)};
            }
        }
    }
    return mesh;
}

// From bottom to top in 13 points: step 0 gives (0, -0.5), step 6 (0.5, 0) and step 12 (0, 0.5),
// up to rounding.
std::vector<Vector2> HalfCircle() {
    std::vector<Vector2> outline;
    for (int step = 0; step <= Segments / 2; ++step) {
        const float angle = 2 * Pi * static_cast<float>(step) / Segments;
        outline.emplace_back(std::sin(angle) / 2, -std::cos(angle) / 2);
    }
    return outline;
}

} // namespace

Mesh PrimitiveMesh(PrimitiveShape shape) {
    Mesh mesh;
    switch (shape) {
    case PrimitiveShape::Quad: AddFace(mesh, 1, 0, {0, 0, 0}); break;
    case PrimitiveShape::Plane: AddFace(mesh, 10, 0, {90, 0, 0}); break;
    case PrimitiveShape::Cube:
        for (const Vector3& degrees : {Vector3(0, 0, 0), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
            AddFace(mesh, 1, 0.5f, degrees);
        }
        break;
    case PrimitiveShape::Cylinder: return Revolve({{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}});
    case PrimitiveShape::Sphere: return Revolve(HalfCircle());
    }
    return mesh;
}

Ref<SceneObject> CreatePrimitive(PrimitiveShape shape, std::string name) {
    Ref<SceneObject> object = SceneObject::Create(std::move(name));
    object->AddComponent<MeshGraphic>(PrimitiveMesh(shape));
    return object;
}

} // namespace Quandrel::Engine
