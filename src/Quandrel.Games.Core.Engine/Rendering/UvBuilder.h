#pragma once

#include "Engine/Math/Rect.h"

#include <array>

/// Texture coordinates for a quad's corners: bottom-left, bottom-right, top-left, top-right.
/// `flip` mirrors the picture vertically, `flop` horizontally.
namespace Quandrel::Games::UvBuilder {

using Corners = std::array<Engine::Vector2, 4>;

/// The whole texture.
Corners Quad(bool flip = false, bool flop = false);

/// A sprite's rectangle in a texture of base size `size`.
Corners Build(const Engine::Rect& rect, Engine::Vector2 size, bool flip = false, bool flop = false);

} // namespace Quandrel::Games::UvBuilder
