/*
 * Grows a box around points; the overload for items reduces each item to the two opposite corners
 * of its local bounds and passes those on.
 */
#include "Quandrel.Games.Core.Engine/Geometry/BoundsHelpers.h"

#include <glm/common.hpp>

#include <vector>

namespace Quandrel::Games::BoundsHelpers {

Engine::Bounds CreateFrom(std::span<const Engine::Vector3> vectors) {
    if (vectors.empty()) {
        return {};
    }

    // Starts from the first point, not from zero, so that a box far from the origin does not
    // stretch to it.
    Engine::Vector3 min = vectors.front();
    Engine::Vector3 max = min;
    for (const Engine::Vector3& vector : vectors) {
        min = glm::min(min, vector);
        max = glm::max(max, vector);
    }
    return Engine::Bounds::Between(min, max);
}

Engine::Bounds CreateFrom(std::span<const IBounded* const> bounded, std::optional<Engine::Vector2> padding) {
    std::vector<Engine::Vector3> corners;
    for (const IBounded* item : bounded) {
        if (item) {
            const Engine::Bounds box = item->LocalBounds();
            corners.insert(corners.end(), {box.Min(), box.Max()});
        }
    }

    Engine::Bounds box = CreateFrom(corners);
    // Padding nothing still gives the zero box.
    if (!padding || corners.empty()) {
        return box;
    }
    // Extents are half sizes: a padding of 10 adds 5 to them, and so 10 to the full width.
    return {{Engine::Vector2(box.Center), 0}, {Engine::Vector2(box.Extents) + *padding / 2.0f, 0}};
}

} // namespace Quandrel::Games::BoundsHelpers
