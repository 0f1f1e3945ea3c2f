#include "Engine/Graphics/Graphic.h"

#include "Engine/Math/SameBits.h"
#include "Engine/Platform/Console.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <utility>

namespace Quandrel::Engine {

namespace {

/// Four floats that the processor works on as one.
using Lanes = float __attribute__((vector_size(4 * sizeof(float))));

Lanes LanesOf(const Vector4& column) {
    return Lanes{column.x, column.y, column.z, column.w};
}

} // namespace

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

    // The matrix's columns, copied where the writes to the positions cannot reach them, so that they are read once rather
    // than again for every vertex. Each position is worked out in all four lanes at once, as the matrix times the point
    // does it lane by lane and in the same order, so that it lands on the same bits: the last column stands for the
    // point's w of 1.
    const Lanes right = LanesOf((*placedBy)[0]);
    const Lanes up = LanesOf((*placedBy)[1]);
    const Lanes forward = LanesOf((*placedBy)[2]);
    const Lanes origin = LanesOf((*placedBy)[3]);
    placed.resize(vertices.size());
    Vector3* const to = placed.data(); // Read once, as the writes to the positions cannot reach it either.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 from = vertices[i].Position;
        const Lanes moved = (right * from.x + up * from.y) + (forward * from.z + origin);
        std::memcpy(static_cast<void*>(&to[i]), &moved, sizeof(Vector3));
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
