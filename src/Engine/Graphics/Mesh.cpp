/*
 * Setters and bounds work on the vertices alone, while clearing and adding quads also keep the
 * indices in step.
 */
#include "Engine/Graphics/Mesh.h"

#include <glm/common.hpp>

namespace Quandrel::Engine {

void Mesh::Clear() {
    Vertices.clear();
    Indices.clear();
    Sections.clear();
}

std::span<Vertex, 4> Mesh::AddQuad(const Rect& area, const Rect& uvs, Color tint) {
    AddQuadOf([&](Vector2 corner) {
        return Vertex{.Position = {area.Min() + area.Size() * corner, 0}, .Tint = tint, .Uv = uvs.Min() + uvs.Size() * corner};
    });
    // The span points into `Vertices`, so it holds only until that vector next reallocates or is
    // cleared.
    return std::span(Vertices).last<4>();
}

void Mesh::SetPositions(std::span<const Vector3> positions) {
    // A shorter list drops the surplus vertices, but not the indices to them.
    Vertices.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Vertices[i].Position = positions[i];
    }
}

void Mesh::SetUvs(std::span<const Vector2> uvs) {
    Vertices.resize(uvs.size());
    for (std::size_t i = 0; i < uvs.size(); ++i) {
        Vertices[i].Uv = uvs[i];
    }
}

Engine::Bounds Mesh::Bounds() const {
    if (Vertices.empty()) {
        return {};
    }

    // Starting from a vertex, not zero, keeps a distant origin out of the box.
    Vector3 min = Vertices.front().Position;
    Vector3 max = min;
    for (const Vertex& vertex : Vertices) {
        min = glm::min(min, vertex.Position);
        max = glm::max(max, vertex.Position);
    }
    return Engine::Bounds::Between(min, max);
}

} // namespace Quandrel::Engine
