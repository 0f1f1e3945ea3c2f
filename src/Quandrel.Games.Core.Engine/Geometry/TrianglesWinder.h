#pragma once

#include <cstdint>
#include <vector>

/// The triangles of a grid of vertices that are numbered row by row, starting at `modifier`.
namespace Quandrel::Games::TrianglesWinder {

std::vector<std::uint32_t> Clockwise(int vertsWide, int vertsHigh, int modifier = 0);
std::vector<std::uint32_t> CounterClockwise(int vertsWide, int vertsHigh, int modifier = 0);

} // namespace Quandrel::Games::TrianglesWinder
