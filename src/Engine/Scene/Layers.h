#pragma once

#include <optional>
#include <string_view>

/// The project's table of layers. A scene object lies on one of 32; cameras and ray casts choose theirs by a bit mask.
namespace Quandrel::Engine::Layers {

inline constexpr int AllMask = -1;

std::optional<int> Find(std::string_view name);

/// Empty for a layer without a name.
std::string_view NameOf(int layer);

constexpr int MaskOf(int layer) {
    return static_cast<int>(1U << (static_cast<unsigned>(layer) % 32));
}

} // namespace Quandrel::Engine::Layers
