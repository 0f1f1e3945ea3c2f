/*
 * Computes each easing curve as a pure function of time, building higher powers from lower ones
 * and the Out forms by turning an In form around.
 */
#include "Quandrel.Games.Core.Engine/Animation/Ease.h"

#include "Quandrel.Core/Math/Numbers.h"

#include <cmath>
#include <numbers>

namespace Quandrel::Games::Ease {

namespace {

constexpr float Overshoot = 1.70158f; // dips by a tenth

float PullBack(float t, float overshoot) {
    // Starts at 0 and ends at 1 for any overshoot, and is negative early on, while the bracket is
    // below zero.
    return t * t * (t + overshoot * (t - 1));
}

} // namespace

float Linear(float t) {
    return t;
}

float InQuad(float t) {
    return t * t;
}

float OutQuad(float t) {
    // Time and value are both reversed, so the fast end comes first.
    return 1 - InQuad(1 - t);
}

float InOutQuad(float t) {
    // The halves meet at t = 0.5, where both give 0.5.
    return t < 0.5f ? 2 * InQuad(t) : 1 - InQuad(2 - 2 * t) / 2;
}

float InCubic(float t) {
    return t * t * t;
}

float OutCubic(float t) {
    return 1 - InCubic(1 - t);
}

float InQuart(float t) {
    return InCubic(t) * t;
}

float InQuint(float t) {
    return InQuart(t) * t;
}

float OutQuint(float t) {
    return 1 - InQuint(1 - t);
}

float InOutQuint(float t) {
    return t < 0.5f ? 16 * InQuint(t) : 1 - InQuint(2 - 2 * t) / 2;
}

float InSext(float t) {
    return InQuint(t) * t;
}

float InExpo(float t) {
    // The power alone would give 1/1024 at the start, not 0.
    return t == 0 ? 0 : std::exp2(10 * t - 10);
}

float InBack(float t) {
    return PullBack(t, Overshoot);
}

float OutBack(float t) {
    return 1 - InBack(1 - t);
}

float InOutBack(float t) {
    constexpr float Wider = Overshoot * 1.525f;
    return t < 0.5f ? PullBack(2 * t, Wider) / 2 : 1 - PullBack(2 - 2 * t, Wider) / 2;
}

float OutBounce(float t) {
    constexpr float Span = 2.75f;
    // 7.5625 is 2.75 squared, so the first arc reaches exactly 1 at t = 1 / 2.75.
    const auto arc = [t](float apex, float height) { return 7.5625f * InQuad(t - apex / Span) + height; };

    if (t < 1 / Span) {
        return arc(0, 0);
    }
    if (t < 2 / Span) {
        return arc(1.5f, 0.75f);
    }
    return t < 2.5f / Span ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float OutElastic(float t) {
    if (t == 0) {
        return 0;
    }
    // The formula below would end near 1.0005, so the end is returned exactly.
    if (RoughlyEquals(t, 1.0f)) {
        return 1;
    }

    constexpr float ThirdOfTurn = 2 * std::numbers::pi_v<float> / 3;
    return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * ThirdOfTurn) + 1;
}

} // namespace Quandrel::Games::Ease
