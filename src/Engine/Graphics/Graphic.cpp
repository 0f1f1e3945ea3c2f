#include "Engine/Graphics/Graphic.h"

#include "Engine/Platform/Console.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Quandrel::Engine {

void Graphic::SetTint(Color value) {
    if (std::exchange(tint, value) != value) {
        InvalidateMesh();
    }
}

Rect Graphic::HitRectangle() const {
    const Rect whole = Transform().Rectangle();
    return Rect::Between(whole.Min() + Vector2(hitPadding.x, hitPadding.y), whole.Max() - Vector2(hitPadding.z, hitPadding.w));
}

const Mesh& Graphic::CurrentMesh() {
    if (!std::exchange(meshIsStale, false)) {
        return mesh;
    }

    mesh.Clear();
    Console::Guard([this] { FillMesh(mesh); });
    if (std::ranges::any_of(mesh.Indices, [this](std::uint32_t index) { return index >= mesh.Vertices.size(); })) {
        Console::Write(Console::Kind::Error, "Unable to draw " + Owner().Path() + ": a triangle names a missing vertex.");
        mesh.Clear();
    }

    meshBounds = mesh.Bounds();
    ++meshFillings;
    return mesh;
}

Graphic::Placed Graphic::PlacedVertices(const Matrix4x4& toWorld) {
    const Mesh& current = CurrentMesh();
    if (placedBy == toWorld && placedFilling == meshFillings) {
        return {placed, false, placement};
    }

    placed.resize(current.Vertices.size());
    std::ranges::transform(current.Vertices, placed.begin(), [&toWorld](Vertex vertex) {
        vertex.Position = Vector3(toWorld * Vector4(vertex.Position, 1));
        return vertex;
    });
    static std::uint64_t placements = 0;
    placedBy = toWorld;
    placedFilling = meshFillings;
    placement = ++placements;
    return {placed, true, placement};
}

const Bounds& Graphic::MeshBounds() {
    CurrentMesh();
    return meshBounds;
}

} // namespace Quandrel::Engine
