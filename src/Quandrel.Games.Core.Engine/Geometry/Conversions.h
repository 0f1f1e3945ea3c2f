/*
 * Copies values between the two families of vector types component by component, and adds
 * comparison, rounding and component replacement for the engine's vectors. The functions take
 * vectors by value and return new ones, so a caller must use the result. SetX, SetY and SetZ all
 * go through WithComponent, while the vector forms of RoughlyEquals and Round call the scalar
 * forms for each axis.
 */
#pragma once

#include "Engine/Math/Vectors.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Math/QdMatrix4x4.h"
#include "Quandrel.Core/Math/QdQuaternion.h"
#include "Quandrel.Core/Math/QdVector.h"

#include <concepts>

// Between the engine's vectors and the core library's, and the operations that only the latter have as members.
namespace Quandrel::Games {

inline Engine::Vector2 ToEngine(QdVector2 v) {
    return {v.x, v.y};
}

inline Engine::Vector3 ToEngine(QdVector3 v) {
    return {v.x, v.y, v.z};
}

inline Engine::Vector3 ToVector3(Engine::Vector2 v, float z = 0) {
    return {v, z};
}

// Also takes longer vectors, of which it drops everything after y.
template <glm::length_t N>
QdVector2 ToQdVector2(glm::vec<N, float> v) {
    return {v.x, v.y};
}

inline QdVector3 ToQdVector3(Engine::Vector3 v) {
    return {v.x, v.y, v.z};
}

// Drops the height: (1, 2, 3) becomes x 1 and z 3.
inline QdVectorXZ ToQdVectorXZ(QdVector3 v) {
    return {v.x, v.z};
}

inline Engine::Quaternion ToEulerQuaternion(Engine::Vector3 degrees) {
    return Engine::FromEuler(degrees);
}

inline Engine::Quaternion ToEulerQuaternion(QdVector3 degrees) {
    return Engine::FromEuler(ToEngine(degrees));
}

inline QdQuaternion ToQdQuaternion(Engine::Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

// The values are passed row by row, so m[3][0], which is column 3 of row 0, comes fourth. Passing
// them in memory order would transpose the matrix.
inline QdMatrix4x4 ToQdMatrix4x4(const Engine::Matrix4x4& m) {
    // The engine's matrices are indexed by column first.
    return {m[0][0], m[1][0], m[2][0], m[3][0], m[0][1], m[1][1], m[2][1], m[3][1],
            m[0][2], m[1][2], m[2][2], m[3][2], m[0][3], m[1][3], m[2][3], m[3][3]};
}

// Keeps the scalar forms visible beside the vector forms below.
using Quandrel::RoughlyEquals;
using Quandrel::Round;

// Each axis has to agree by itself; the distance between the vectors plays no part.
template <glm::length_t N>
bool RoughlyEquals(glm::vec<N, float> a, glm::vec<N, float> b, int precision = DefaultPrecision) {
    for (glm::length_t axis = 0; axis < N; ++axis) {
        if (!RoughlyEquals(a[axis], b[axis], precision)) {
            return false;
        }
    }
    return true;
}

template <glm::length_t N>
glm::vec<N, float> Round(glm::vec<N, float> v, int precision, MidpointRounding mode = MidpointRounding::ToEven) {
    for (glm::length_t axis = 0; axis < N; ++axis) {
        v[axis] = Round(v[axis], precision, mode);
    }
    return v;
}

/// A copy with one component replaced by a number, or by a function of its old value.
template <glm::length_t Axis, glm::length_t N, class Replacement>
    requires(Axis < N)
[[nodiscard]] glm::vec<N, float> WithComponent(glm::vec<N, float> v, Replacement replacement) {
    // Decided at compile time, because a number could not be called and a function could not be
    // cast to float. With (1, 2), SetX by 5 gives (5, 2), and SetX by a function that adds 1 gives
    // (2, 2).
    if constexpr (std::invocable<Replacement, float>) {
        v[Axis] = replacement(v[Axis]);
    } else {
        v[Axis] = static_cast<float>(replacement);
    }
    return v;
}

template <glm::length_t N>
[[nodiscard]] glm::vec<N, float> SetX(glm::vec<N, float> v, auto x) {
    return WithComponent<0>(v, x);
}

template <glm::length_t N>
[[nodiscard]] glm::vec<N, float> SetY(glm::vec<N, float> v, auto y) {
    return WithComponent<1>(v, y);
}

[[nodiscard]] Engine::Vector3 SetZ(Engine::Vector3 v, auto z) {
    return WithComponent<2>(v, z);
}

// The function sees both old components at once, so it can swap them, which SetX followed by SetY
// could not do.
[[nodiscard]] Engine::Vector2 SetXY(Engine::Vector2 v, std::invocable<float, float> auto getXY) {
    return getXY(v.x, v.y);
}

} // namespace Quandrel::Games
