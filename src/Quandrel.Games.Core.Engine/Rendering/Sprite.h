#pragma once

#include "Engine/Math/Rect.h"

#include <string>

namespace Quandrel::Games {

/// A rectangle of a texture, in the texture's base units from its top left.
struct Sprite {
    Engine::Rect Rect;

    static const Sprite None;

    constexpr Sprite() = default;
    constexpr Sprite(float x, float y, float width, float height) : Rect{x, y, width, height} {}

    Engine::Vector2 Size() const { return Rect.Size(); }

    constexpr bool operator==(const Sprite&) const = default;
    constexpr Sprite operator*(float m) const { return {Rect.x * m, Rect.y * m, Rect.width * m, Rect.height * m}; }

    std::string ToString() const;
};

inline constexpr Sprite Sprite::None;

} // namespace Quandrel::Games
