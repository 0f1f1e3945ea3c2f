#pragma once

#include "Engine/Math/Bounds.h"

#include <optional>
#include <span>

namespace Quandrel::Games {

/// Something that takes up room in a layout.
class IBounded {
public:
    /// In its own space.
    virtual Engine::Bounds Bounds() const = 0;
    /// In its parent's space.
    virtual Engine::Bounds LocalBounds() const = 0;
    virtual Engine::Bounds ScreenBounds() const = 0;

protected:
    ~IBounded() = default;
};

/// The box around several things; the zero box when there are none.
namespace BoundsHelpers {

Engine::Bounds CreateFrom(std::span<const Engine::Vector3> vectors);

/// Around the items' local bounds; null items are skipped. A padding is shared between opposite sides, and flattens the box.
Engine::Bounds CreateFrom(std::span<const IBounded* const> bounded, std::optional<Engine::Vector2> padding = {});

} // namespace BoundsHelpers

} // namespace Quandrel::Games
