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

std::optional<Engine::Graphic::Placed> GatheredGraphic::Place(Engine::Graphic& graphic) {
    // As the draw list would walk it, were it switched on.
    if (graphic.IsDestroyed() || !graphic.Owner().IsActiveInHierarchy() || graphic.CurrentMesh().Indices.empty()) {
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
    for (Gathered& one : gathered) {
        const std::optional<Engine::Graphic::Placed> placed = Place(*one.Graphic);
        one.Placement = placed ? placed->Placement : 0;
        one.Look = placed ? placed->Look : 0;
        if (!placed) {
            continue;
        }
        // Its vertices as they are, at the places that drawing it would move them to.
        const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
        mesh.Vertices.resize(first + placed->Vertices.size());
        Engine::Vertex* const to = mesh.Vertices.data() + first;
        Engine::CopyVertices(placed->Vertices, to);
        for (std::size_t i = 0; i < placed->Positions.size(); ++i) {
            to[i].Position = placed->Positions[i];
        }
        const std::vector<std::uint32_t>& indices = one.Graphic->CurrentMesh().Indices;
        const std::size_t firstIndex = mesh.Indices.size();
        mesh.Indices.resize(firstIndex + indices.size());
        std::ranges::transform(indices, mesh.Indices.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                               [first](std::uint32_t index) { return first + index; });
    }
}

} // namespace Quandrel::Games
