/*
 * Converts a rectangle measured down from the top left into texture coordinates that grow upwards
 * from the bottom left.
 */
#include "Quandrel.Games.Core.Engine/Rendering/UvBuilder.h"

#include <utility>

namespace Quandrel::Games::UvBuilder {

Corners Quad(bool flip, bool flop) {
    return Build({0, 0, 1, 1}, {1, 1}, flip, flop);
}

Corners Build(const Engine::Rect& rect, Engine::Vector2 size, bool flip, bool flop) {
    float left = rect.x / size.x;
    float right = (rect.x + rect.width) / size.x;
    // In a texture 100 high, a rectangle at y 10 with height 30 runs from 0.6 to 0.9.
    float bottom = (size.y - (rect.y + rect.height)) / size.y;
    float top = (size.y - rect.y) / size.y;

    if (flip) {
        std::swap(bottom, top);
    }
    if (flop) {
        std::swap(left, right);
    }
    return {{{left, bottom}, {right, bottom}, {left, top}, {right, top}}};
}

} // namespace Quandrel::Games::UvBuilder
