/*
 * Looks up colour and alpha separately, finding the keys on either side of a position and mixing
 * them linearly.
 */
#include "Engine/Graphics/Gradient.h"

#include <algorithm>

namespace Quandrel::Engine {

namespace {

template <typename T>
T Blend(const std::vector<Gradient::Key<T>>& keys, float position, T fallback) {
    if (keys.empty()) {
        return fallback;
    }

    // The key found lies strictly after the position, so the division below is never by zero. Keys
    // at 0.2 and 0.6 give position 0.3 a fraction of 0.25.
    const auto after = std::ranges::upper_bound(keys, position, {}, &Gradient::Key<T>::Position);
    if (after == keys.begin() || after == keys.end()) {
        return after == keys.begin() ? keys.front().Value : keys.back().Value;
    }

    const auto before = after - 1;
    const float fraction = (position - before->Position) / (after->Position - before->Position);
    return before->Value * (1 - fraction) + after->Value * fraction;
}

} // namespace

Color Gradient::At(float position) const {
    return Blend(Colors, position, Color::White).WithAlpha(Blend(Alphas, position, 1.0f));
}

} // namespace Quandrel::Engine
