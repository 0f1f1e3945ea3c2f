#include "Engine/Math/Vectors.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Quandrel::Engine {

namespace {

float ToPositiveDegrees(double radians) {
    // Rounding noise just below zero must not read as a full turn.
    constexpr double Noise = 1e-4;
    const double degrees = glm::degrees(radians);
    if (std::abs(degrees) < Noise) {
        return 0;
    }
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

} // namespace

Quaternion FromEuler(Vector3 degrees) {
    // What most controls are made with; the turns below give exactly this, and cost a few sines and cosines.
    if (degrees == Vector3(0)) {
        return {1, 0, 0, 0};
    }
    const glm::dvec3 radians = glm::radians(glm::dvec3(degrees));
    // Turned about z alone, as controls are, in every frame of a spin: the other two turns are none, and the product below
    // gives the turn about z as it is, with both other parts +0.
    if (degrees.x == 0 && degrees.y == 0) {
        // One call gives the sine and cosine that two would, bit for bit, from one reduction of the angle.
        double sine = 0;
        double cosine = 1;
        ::sincos(radians.z * 0.5, &sine, &cosine);
        return Quaternion(glm::dquat(cosine, 0, 0, sine));
    }
    return Quaternion(glm::angleAxis(radians.y, glm::dvec3(0, 1, 0)) * glm::angleAxis(radians.x, glm::dvec3(1, 0, 0)) *
                      glm::angleAxis(radians.z, glm::dvec3(0, 0, 1)));
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3& right = axes[0];
    const glm::dvec3& up = axes[1];
    const glm::dvec3& forward = axes[2];

    // Turned about the z axis alone, as controls are: the arc tangents of the first two angles would be of nothing.
    if (forward.x == 0 && forward.y == 0 && forward.z >= 1e-5) {
        return {0, 0, ToPositiveDegrees(std::atan2(right.y, up.y))};
    }

    const double level = std::hypot(forward.x, forward.z);
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));

    // Looking straight up or down, y and z turn about the same axis; y takes it all.
    if (level < 1e-5) {
        return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0};
    }
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)), ToPositiveDegrees(std::atan2(right.y, up.y))};
}

Vector3 WithEulerZ(Quaternion rotation, float z) {
    return {rotation.x == 0 && rotation.y == 0 ? Vector2(0) : Vector2(ToEuler(rotation)), z};
}

Quaternion LookRotation(Vector3 forward) {
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    const float yaw = std::atan2(forward.x, forward.z);
    return FromEuler(glm::degrees(Vector3(pitch, yaw, 0)));
}

} // namespace Quandrel::Engine
