/*
 * Maps layer names to numbers and back through one table, where a name's position is its number:
 * "OrthoGui" gives 2, while layer 7 is past the end and gives an empty name.
 */
#include "Engine/Scene/Layers.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Quandrel::Engine::Layers {

namespace {

constexpr std::array<std::string_view, 4> Names{"Default", "Debug", "OrthoGui", "OrthoGui_Debug"};

} // namespace

std::optional<int> Find(std::string_view name) {
    const auto found = std::ranges::find(Names, name);
    return found == Names.end() ? std::nullopt : std::optional(static_cast<int>(found - Names.begin()));
}

std::string_view NameOf(int layer) {
    return layer >= 0 && std::cmp_less(layer, Names.size()) ? Names[layer] : std::string_view();
}

} // namespace Quandrel::Engine::Layers
