#pragma once

#include "Quandrel.Games.Core.Engine/Rendering/QdTexture.h"

#include <algorithm>
#include <array>
#include <span>

namespace Quandrel::Games {

/// The first `Count` textures, null where there are fewer: `const auto [common, home] = Deconstruct<2>(textures);`.
template <std::size_t Count>
std::array<Ref<QdTexture>, Count> Deconstruct(std::span<const Ref<QdTexture>> textures) {
    std::array<Ref<QdTexture>, Count> first;
    std::copy_n(textures.begin(), std::min(Count, textures.size()), first.begin());
    return first;
}

} // namespace Quandrel::Games
