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
    return mesh;
}

const Bounds& Graphic::MeshBounds() {
    CurrentMesh();
    return meshBounds;
}

} // namespace Quandrel::Engine
