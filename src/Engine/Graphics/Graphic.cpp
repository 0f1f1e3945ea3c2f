#include "Engine/Graphics/Graphic.h"

#include "Engine/Math/PointMover.h"
#include "Engine/Math/SameBits.h"
#include "Engine/Platform/Console.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <utility>

namespace Quandrel::Engine {

void Graphic::SetTint(Color value) {
    if (std::exchange(tint, value) != value) {
        // Unless the mesh is to be filled anew already, or its filling failed.
        tintAlone = tintAlone || (!meshIsStale && filledWhole);
        meshIsStale = true;
        TouchOwner();
    }
}

Rect Graphic::HitRectangle() const {
    const Rect whole = Transform().Rectangle();
    return Rect::Between(whole.Min() + Vector2(hitPadding.x, hitPadding.y), whole.Max() - Vector2(hitPadding.z, hitPadding.w));
}

const Mesh& Graphic::UpdatedMesh() {
    meshIsStale = false;
    if (std::exchange(tintAlone, false) && RecolourMesh(mesh)) {
        // Where the vertices are placed, they are there still, but not as they were.
        placement = ++placements;
        look = ++looks;
        return mesh;
    }

    filledWhole = false;
    filledBounds.reset();
    mesh.Clear();
    Console::Guard([this] {
        FillMesh(mesh);
        filledWhole = true;
    });
    if (std::ranges::any_of(mesh.Indices, [this](std::uint32_t index) { return index >= mesh.Vertices.size(); })) {
        Console::Write(Console::Kind::Error, "Unable to draw " + Owner().Path() + ": a triangle names a missing vertex.");
        mesh.Clear();
        filledWhole = false;
    }

    meshBounds = filledWhole && filledBounds ? *filledBounds : mesh.Bounds();
    uvsOverrun.reset();
    filling = ++fillings;
    look = ++looks;
    return mesh;
}

Graphic::Placed Graphic::PlacedVertices(const Matrix4x4& toWorld) {
    PlaceAt(toWorld);
    return PlacedVertices();
}

const Rect& Graphic::PlaceAt(const Matrix4x4& toWorld) {
    if (!placedBy || !SameBits(*placedBy, toWorld)) {
        placedBy.emplace(toWorld);
        placedFilling = 0; // No filling has this number, so that the place is worked out anew.
    }
    return Covered();
}

const Rect& Graphic::Covered() {
    CurrentMesh();
    if (placedFilling != filling) {
        placedFilling = filling;
        covered = Rect::Between(Vector2(meshBounds.Min()), Vector2(meshBounds.Max())).Transformed(*placedBy);
        placedIsStale = true;
    }
    return covered;
}

Graphic::Placed Graphic::PlacedVertices() {
    // Most meshes are drawn as they were last placed.
    if (!meshIsStale && placedFilling == filling && !placedIsStale && placedBy) {
        return {mesh.Vertices, placed, false, placement, look};
    }
    if (!placedBy) {
        throw std::logic_error("Unable to move the vertices of " + Owner().Path() + " before it is placed.");
    }
    Covered();
    const std::span<const Vertex> vertices(mesh.Vertices);
    if (!std::exchange(placedIsStale, false)) {
        return {vertices, placed, false, placement, look};
    }

    // The matrix's columns are copied where the writes to the positions cannot reach them, so that they are read once
    // rather than again for every vertex.
    const PointMover mover(*placedBy);
    placed.resize(vertices.size());
    Vector3* const to = placed.data(); // Read once, as the writes to the positions cannot reach it either.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        mover.Move(vertices[i].Position, to[i]);
    }
    placement = ++placements;
    return {vertices, placed, true, placement, look};
}

const Bounds& Graphic::MeshBounds() {
    CurrentMesh();
    return meshBounds;
}

std::size_t Graphic::FillAhead() {
    if (!meshIsStale || space != DrawSpace::Canvas || !CanFillAhead()) {
        return 0;
    }
    const std::size_t filled = UpdatedMesh().Vertices.size();
    MakeRoomToPlace(filled);
    return filled;
}

bool Graphic::UvsOverrun() {
    const Mesh& current = CurrentMesh();
    if (!uvsOverrun) {
        constexpr float Reach = 0.501f; // From the texture's middle, with room for rounding.
        uvsOverrun = std::ranges::any_of(current.Vertices, [](const Vertex& vertex) {
            return std::abs(vertex.Uv.x - 0.5f) > Reach || std::abs(vertex.Uv.y - 0.5f) > Reach;
        });
    }
    return *uvsOverrun;
}

} // namespace Quandrel::Engine
