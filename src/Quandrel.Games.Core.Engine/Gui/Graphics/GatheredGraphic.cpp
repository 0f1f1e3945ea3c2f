#include "Quandrel.Games.Core.Engine/Gui/Graphics/GatheredGraphic.h"

#include <algorithm>
#include <cstddef>

namespace Quandrel::Games {

void GatheredGraphic::Gather(const Engine::SceneObject& object) {
    for (std::size_t i = 0; i < object.GraphicCount(); ++i) {
        Engine::Graphic& graphic = object.GraphicAt(i);
        graphic.SetSwitchedOn(false);
        gathered.push_back({.Graphic = &graphic});
    }
    InvalidateMesh();
}

bool GatheredGraphic::Draws(Engine::Graphic& graphic) {
    // As the draw list would walk it, were it switched on.
    return !graphic.IsDestroyed() && graphic.Owner().IsActiveInHierarchy() && !graphic.CurrentMesh().Indices.empty();
}

std::optional<Engine::Graphic::Placed> GatheredGraphic::Place(Engine::Graphic& graphic) {
    if (!Draws(graphic)) {
        return std::nullopt;
    }
    return graphic.PlacedVertices(graphic.MeshToWorld());
}

void GatheredGraphic::OnLateFrame(float) {
    if (MeshIsStale()) {
        return;
    }
    for (const Gathered& one : gathered) {
        // A placement is made anew for each move or filling, and a look for each filling or change of colour.
        const std::optional<Engine::Graphic::Placed> placed = Place(*one.Graphic);
        if (placed ? placed->Placement != one.Placement || placed->Look != one.Look : one.Placement != 0) {
            InvalidateMesh();
            return;
        }
    }
}

void GatheredGraphic::FillMesh(Engine::Mesh& mesh) {
    // The room for all of them at once, rather than a step for each.
    std::size_t vertices = 0;
    std::size_t indices = 0;
    for (const Gathered& one : gathered) {
        if (Draws(*one.Graphic)) {
            vertices += one.Graphic->CurrentMesh().Vertices.size();
            indices += one.Graphic->CurrentMesh().Indices.size();
        }
    }
    mesh.Vertices.resize(vertices);
    mesh.Indices.resize(indices);

    std::size_t first = 0;
    std::size_t firstIndex = 0;
    for (Gathered& one : gathered) {
        const std::optional<Engine::Graphic::Placed> placed = Place(*one.Graphic);
        one.Placement = placed ? placed->Placement : 0;
        one.Look = placed ? placed->Look : 0;
        if (!placed) {
            continue;
        }
        // Its vertices as they are, at the places that drawing it would move them to.
        Engine::Vertex* const to = mesh.Vertices.data() + first;
        Engine::CopyVertices(placed->Vertices, to);
        for (std::size_t i = 0; i < placed->Positions.size(); ++i) {
            to[i].Position = placed->Positions[i];
        }
        const std::vector<std::uint32_t>& own = one.Graphic->CurrentMesh().Indices;
        const auto offset = static_cast<std::uint32_t>(first);
        std::ranges::transform(own, mesh.Indices.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                               [offset](std::uint32_t index) { return offset + index; });
        first += placed->Vertices.size();
        firstIndex += own.size();
    }
}

} // namespace Quandrel::Games
