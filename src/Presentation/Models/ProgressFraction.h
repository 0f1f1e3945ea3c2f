#pragma once

#include <algorithm>

namespace Quandrel::Games::Vtx {

/// How full a meter is, from 0 to 1. Any progress at all fills one that has no target.
constexpr float ProgressFraction(float progress, int target) {
    if (target <= 0) {
        return progress > 0 ? 1.0f : 0.0f;
    }
    return std::clamp(progress / static_cast<float>(target), 0.0f, 1.0f);
}

} // namespace Quandrel::Games::Vtx
