/*
 * Turns plain arrays into meshes and works out the corners of quads and of pictures made of three
 * quads. Both mesh fillers share one step that checks the triangles, replaces the mesh's content
 * and sets the first texture coordinates; colours and second coordinates follow, as they go onto
 * vertices that must already be there.
 */
#include "Quandrel.Games.Core.Engine/Gui/Graphics/MeshBuilders.h"

#include <algorithm>
#include <stdexcept>

namespace Quandrel::Games {

using Engine::Vector2;
using Engine::Vector3;

namespace {

// Writes one attribute into each vertex through a member pointer. Surplus values are ignored; too
// few throw before the first is written.
template <class T>
void Assign(Engine::Mesh& mesh, T Engine::Vertex::* attribute, std::span<const T> values) {
    if (values.size() < mesh.Vertices.size()) {
        throw std::out_of_range("Unable to fill a mesh: an attribute has fewer entries than there are vertices.");
    }
    for (std::size_t index = 0; index < mesh.Vertices.size(); ++index) {
        mesh.Vertices[index].*attribute = values[index];
    }
}

void SetShape(Engine::Mesh& mesh, std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles,
              std::span<const Vector2> uvs) {
    // The renderer reads vertices by these numbers unchecked.
    if (triangles.size() % 3 != 0 ||
        std::ranges::any_of(triangles, [&](std::uint32_t index) { return index >= vertices.size(); })) {
        throw std::out_of_range("Unable to fill a mesh: its triangles are not whole, or name vertices that it lacks.");
    }

    // Only after the check, so that bad triangles leave the mesh as it was.
    mesh.Clear();
    mesh.SetPositions(vertices);
    mesh.Indices.assign(triangles.begin(), triangles.end());
    Assign(mesh, &Engine::Vertex::Uv, uvs);
}

} // namespace

void QdGraphicRenderer::PopulateMesh(Engine::Mesh& mesh, std::span<const Vector3> vertices,
                                     std::span<const std::uint32_t> triangles, std::span<const Vector2> uvs0, Engine::Color color,
                                     std::span<const Vector2> uvs1) {
    SetShape(mesh, vertices, triangles, uvs0);
    for (Engine::Vertex& vertex : mesh.Vertices) {
        vertex.Tint = color;
    }
    if (!uvs1.empty()) {
        Assign(mesh, &Engine::Vertex::Uv1, uvs1);
    }
}

void QdGraphicRenderer::PopulateMesh(Engine::Mesh& mesh, std::span<const Vector3> vertices,
                                     std::span<const std::uint32_t> triangles, std::span<const Vector2> uvs0,
                                     std::span<const Engine::Color> colors) {
    SetShape(mesh, vertices, triangles, uvs0);
    Assign(mesh, &Engine::Vertex::Tint, colors);
}

std::array<Vector3, 4> VerticesBuilder::BuildQuad(Vector2 size, Vector2 pivot, Vector2 offset) {
    // A size of 100 by 40 with pivot (-0.5, -0.5) runs from (-50, -20) to (50, 20).
    const Vector2 min = size * pivot + offset;
    const Vector2 max = min + size;
    return {Vector3(min, 0), Vector3(max.x, min.y, 0), Vector3(min.x, max.y, 0), Vector3(max, 0)};
}

void QdImage3PatchModel::SetPivot(Vector2 pivot, Vector2 size, const Vertices& originalVerts, Vertices& workingVerts) {
    // Reads the unshifted corners and writes the working ones, so that repeated calls do not add
    // up.
    std::ranges::transform(originalVerts, workingVerts.begin(),
                           [&](Vector3 vertex) { return Vector3(Vector2(vertex) - pivot * size, 0); });
}

void QdImage3PatchModel::UpdateWidth(Vector2 size, Vertices& originalVerts, Vertices& workingVerts) {
    // The cap widths are read back from their lower corners, so both caps must be in the array
    // already. At width 100 with caps of 20 and 30, the centre is 50 wide from x 20, and the right
    // cap moves to 70.
    const float left = originalVerts[1].x - originalVerts[0].x;
    const float right = originalVerts[9].x - originalVerts[8].x;
    const float center = size.x - right - left;

    std::ranges::copy(VerticesBuilder::BuildQuad({center, size.y}, {0, 0}, {left, 0}), &originalVerts[4]);
    std::ranges::copy(VerticesBuilder::BuildQuad({right, size.y}, {0, 0}, {left + center, 0}), &originalVerts[8]);
    workingVerts = originalVerts;
}

} // namespace Quandrel::Games
