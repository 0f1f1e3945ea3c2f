/*
 * Splits each cell of the grid into two triangles, three indices apiece. A grid with fewer than
 * two vertices in either direction has no cells and gives an empty list.
 */
#include "Quandrel.Games.Core.Engine/Geometry/TrianglesWinder.h"

#include <utility>

namespace Quandrel::Games::TrianglesWinder {

std::vector<std::uint32_t> Clockwise(int vertsWide, int vertsHigh, int modifier) {
    std::vector<std::uint32_t> indices;
    for (int row = 0; row + 1 < vertsHigh; ++row) {
        for (int column = 0; column + 1 < vertsWide; ++column) {
            // In a grid 3 wide, the first cell has corner 0 and above 3, which gives 0, 3, 1 and
            // 3, 4, 1.
            const std::uint32_t corner = modifier + row * vertsWide + column;
            const std::uint32_t above = corner + vertsWide;
            indices.insert(indices.end(), {corner, above, corner + 1, above, above + 1, corner + 1});
        }
    }
    return indices;
}

std::vector<std::uint32_t> CounterClockwise(int vertsWide, int vertsHigh, int modifier) {
    std::vector<std::uint32_t> indices = Clockwise(vertsWide, vertsHigh, modifier);
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        // Swapping the ends reverses a triangle: 0, 3, 1 becomes 1, 3, 0.
        std::swap(indices[first], indices[first + 2]);
    }
    return indices;
}

} // namespace Quandrel::Games::TrianglesWinder
