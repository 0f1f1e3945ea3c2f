#pragma once

#include "Engine/Graphics/Mesh.h"

#include <array>
#include <cstdint>
#include <span>

namespace Quandrel::Games {

/// Fills a graphic's mesh from plain arrays, which hold one entry for each vertex and three for each triangle.
namespace QdGraphicRenderer {

void PopulateMesh(Engine::Mesh& mesh, std::span<const Engine::Vector3> vertices, std::span<const std::uint32_t> triangles,
                  std::span<const Engine::Vector2> uvs0, Engine::Color color, std::span<const Engine::Vector2> uvs1 = {});

void PopulateMesh(Engine::Mesh& mesh, std::span<const Engine::Vector3> vertices, std::span<const std::uint32_t> triangles,
                  std::span<const Engine::Vector2> uvs0, std::span<const Engine::Color> colors);

} // namespace QdGraphicRenderer

namespace VerticesBuilder {

/// Lower left, lower right, upper left, upper right. `pivot` runs from 0, the lower left corner on the origin, to -1.
std::array<Engine::Vector3, 4> BuildQuad(Engine::Vector2 size, Engine::Vector2 pivot, Engine::Vector2 offset = {});

} // namespace VerticesBuilder

/// The three quads of a picture that stretches between two caps, from left to right.
namespace QdImage3PatchModel {

using Vertices = std::array<Engine::Vector3, 12>;

/// Moves a picture whose lower left corner is the origin so that its pivot is.
void SetPivot(Engine::Vector2 pivot, Engine::Vector2 size, const Vertices& originalVerts, Vertices& workingVerts);

/// The caps keep their widths and the centre takes the rest. The pivot has to be set again afterwards.
void UpdateWidth(Engine::Vector2 size, Vertices& originalVerts, Vertices& workingVerts);

} // namespace QdImage3PatchModel

} // namespace Quandrel::Games
