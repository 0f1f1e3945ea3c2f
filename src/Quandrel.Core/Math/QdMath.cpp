/*
 * Moves numbers and vectors towards a target by a damped spring, and gives float callers a few
 * functions worked out in double. Both SmoothCD overloads bound the offset from the target, let
 * DampOffset advance it and the velocity by one step, and add the target back. Arrive ends the
 * motion once the target is close enough or the step has gone past it.
 */
#include "Quandrel.Core/Math/QdMath.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Quandrel::QdMath {

namespace {

/// Advances a critically damped spring and returns its new offset from rest.
template <class T>
T DampOffset(T offset, T& velocity, float smoothTime, float deltaTime) {
    // With offset 1, velocity 0, smoothTime 1 and deltaTime 0.5, omega is 2, x is 1 and decay
    // about 0.368. Travel is then 1, so the offset becomes about 0.737 and the velocity about
    // -0.737.
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (x + 1 + x * (x * 0.48f) + x * (x * (x * 0.235f))); // Approximates exp(-x).
    // Needs the velocity from before this step, so it must precede the update below.
    const T travel = (velocity + omega * offset) * deltaTime;
    velocity = decay * (velocity - omega * travel);
    return decay * (offset + travel);
}

template <class T>
T Arrive(T target, T& velocity) {
    velocity = T();
    return target;
}

} // namespace

float Acos(float cosine) {
    return static_cast<float>(std::acos(double{cosine}));
}

float Atan2(float y, float x) {
    return static_cast<float>(std::atan2(double{y}, double{x}));
}

float Pythag(float side1, float side2) {
    return std::sqrt(side1 * side1 + side2 * side2);
}

// Squares in double, because 50000 * 50000 would already overflow an int.
float Pythag(int side1, int side2) {
    return static_cast<float>(std::sqrt(Sqr<double>(side1) + Sqr<double>(side2)));
}

float SmoothCD(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (eq(from, to)) {
        return Arrive(to, velocity);
    }

    smoothTime = std::max(0.001f, smoothTime);
    const float maxChange = maxSpeed * smoothTime;
    // A negative limit would put std::clamp's lower bound above its upper one, which is undefined.
    if (maxChange < 0) {
        throw std::invalid_argument("The maximum speed must not be negative.");
    }

    const float next = to + DampOffset(std::clamp(from - to, -maxChange, maxChange), velocity, smoothTime, deltaTime);
    const bool hasPassed = to > from ? next > to : next < to;
    return hasPassed ? Arrive(to, velocity) : next;
}

QdVector3 SmoothCD(QdVector3 from, QdVector3 to, QdVector3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (from.RoughlyEquals(to)) {
        return Arrive(to, velocity);
    }

    smoothTime = std::max(0.0001f, smoothTime);
    const float maxChange = maxSpeed * smoothTime;
    QdVector3 change = from - to;
    if (change.SqrMagnitude() > maxChange * maxChange) {
        change = change / change.Magnitude() * maxChange;
    }

    const QdVector3 next = to + DampOffset(change, velocity, smoothTime, deltaTime);
    // Positive when the step ends beyond the plane through the target at right angles to the path.
    const bool hasPassed = QdVector3::Dot(to - from, next - to) > 0;
    return hasPassed ? Arrive(to, velocity) : next;
}

} // namespace Quandrel::QdMath
