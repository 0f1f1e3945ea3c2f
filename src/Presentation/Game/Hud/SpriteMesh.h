#pragma once

#include "Engine/Graphics/Mesh.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"
#include "Quandrel.Games.Core.Engine/Rendering/UvBuilder.h"

namespace Quandrel::Games::Vtx {

/// Appends a quad that stretches a sprite over `area`; `flop` mirrors it left for right.
inline void AddSpriteQuad(Engine::Mesh& mesh, const Engine::Rect& area, const Sprite& sprite, Engine::Vector2 textureSize,
                          Engine::Color tint, bool flop = false) {
    const UvBuilder::Corners uvs = UvBuilder::Build(sprite.Rect, textureSize, false, flop);
    mesh.AddQuad(area, Engine::Rect::Between(uvs.front(), uvs.back()), tint);
}

} // namespace Quandrel::Games::Vtx
