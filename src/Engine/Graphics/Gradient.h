#pragma once

#include "Engine/Math/Color.h"

#include <vector>

namespace Quandrel::Engine {

/// Colour and alpha along 0..1, each blended between its own keys. Keys are in rising order.
struct Gradient {
    template <typename T>
    struct Key {
        T Value;
        float Position = 0;
    };

    std::vector<Key<Color>> Colors;
    std::vector<Key<float>> Alphas;

    /// White and opaque where there are no keys.
    Color At(float position) const;
};

} // namespace Quandrel::Engine
