/*
 * Defines three small value types, for space, the upright plane and the horizontal plane, with
 * their arithmetic inline so that it can run at compile time. Methods that need square roots, text
 * or tolerant comparison are only declared here. The two-component types reach three dimensions
 * through ToQdVector3, where the caller may supply the missing axis. The Set family accepts either
 * a new value or a function of the old one.
 */
#pragma once

#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Text/Culture.h"

#include <concepts>
#include <string>
#include <string_view>

namespace Quandrel {

/// A point or direction: x right, y up, z forward. Every operation, the Set family too, returns a changed copy.
struct QdVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    // Only declared here, since the struct is still incomplete at this point and cannot hold
    // constexpr members of its own type.
    static const QdVector3 zero, one, right, left, forward, back;

    constexpr QdVector3() = default;
    // Explicit, so that a lone number does not silently become a vector. QdVector3(2) is (2, 2,
    // 2), whereas QdVector3(2, 0) uses the next constructor and is (2, 0, 0).
    constexpr explicit QdVector3(float all) : x(all), y(all), z(all) {}
    constexpr QdVector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}

    /// Reads "(1.5, -2, 3)", with or without the parentheses; throws FormatException.
    static QdVector3 Parse(std::string_view text);

    // Computed in float, whereas SqrMagnitude sums in double, so Dot(v, v) and v.Dot() can differ
    // by rounding.
    static constexpr float Dot(QdVector3 a, QdVector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The normal comes first and must have unit length; which of its two sides it points to makes
    // no difference. With normal (0, 1, 0) and direction (1, -2, 0) the dot product is -2, the
    // factor is 4 and the result is (1, 2, 0).
    static constexpr QdVector3 Reflect(QdVector3 normal, QdVector3 direction) {
        return direction + normal * (-2 * Dot(normal, direction));
    }

    constexpr float Dot(QdVector3 other) const { return Dot(*this, other); }
    float Dot() const { return SqrMagnitude(); }
    float SqrMagnitude() const;
    float Magnitude() const;
    float HorizontalMagnitude() const;

    /// Zero for a vector too short to have a direction.
    QdVector3 Normalize() const;

    constexpr QdVector3 MirrorHorizontally() const { return SwapXZSign(); }
    // Flipping both horizontal axes is a half turn about the upright axis: (1, 2, 3) becomes (-1,
    // 2, -3). Flipping one axis, as the next two methods do, is a true mirroring that swaps left-
    // and right-handedness.
    constexpr QdVector3 SwapXZSign() const { return {-x, y, -z}; }
    constexpr QdVector3 SwapXSign() const { return {-x, y, z}; }
    constexpr QdVector3 SwapZSign() const { return {x, y, -z}; }
    // Passes its own z first and the source second, as the sign is taken from the second. x and y
    // stay as they are.
    constexpr QdVector3 SameZSignAs(float source) const { return SetZ(SameSignAs(z, source)); }
    constexpr QdVector3 SameZSignAs(QdVector3 source) const { return SameZSignAs(source.z); }
    constexpr QdVector3 OppositeZSignFrom(float source) const { return SetZ(OppositeSignFrom(z, source)); }
    constexpr QdVector3 OppositeZSignFrom(QdVector3 source) const { return OppositeZSignFrom(source.z); }

    constexpr QdVector3 SetX(float value) const { return {value, y, z}; }
    constexpr QdVector3 SetY(float value) const { return {x, value, z}; }
    constexpr QdVector3 SetZ(float value) const { return {x, y, value}; }
    // The constraint keeps plain numbers away from this overload: SetX(2) with an int would
    // otherwise prefer the template and fail to compile. A function gets the old value, so
    // doubling y turns (1, 3, 5) into (1, 6, 5).
    constexpr QdVector3 SetX(std::invocable<float> auto getX) const { return SetX(getX(x)); }
    constexpr QdVector3 SetY(std::invocable<float> auto getY) const { return SetY(getY(y)); }
    constexpr QdVector3 SetZ(std::invocable<float> auto getZ) const { return SetZ(getZ(z)); }
    // Hands over both old values at once, so each new one can depend on both, as a turn about y
    // requires. The result must unpack into two floats, x then z, as a pair or a QdVectorXZ does.
    constexpr QdVector3 SetXZ(std::invocable<float, float> auto getXZ) const {
        const auto [newX, newZ] = getXZ(x, z);
        return {newX, y, newZ};
    }

    bool RoughlyEquals(QdVector3 other, int precision = DefaultPrecision) const;
    std::string ToString(std::string_view format = {}, const Culture& culture = Culture::Current()) const;

    /// Exact, except that NaN equals NaN.
    bool operator==(const QdVector3& other) const;

    constexpr QdVector3 operator-() const { return {-x, -y, -z}; }
    constexpr QdVector3 operator+(QdVector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr QdVector3 operator-(QdVector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr QdVector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    // Does not check for zero, so callers such as Normalize test the divisor first.
    constexpr QdVector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    // The compound assignments change the vector itself. They reuse the binary operators, so the
    // arithmetic is kept in one place.
    constexpr QdVector3& operator+=(QdVector3 other) { return *this = *this + other; }
    constexpr QdVector3& operator-=(QdVector3 other) { return *this = *this - other; }
    constexpr QdVector3& operator*=(float factor) { return *this = *this * factor; }
    // Lets the factor stand on the left, with the same result as on the right.
    friend constexpr QdVector3 operator*(float factor, QdVector3 vector) { return vector * factor; }
};

// Defined once the struct is complete. Being inline, they can sit in a header that many source
// files include without clashing.
inline constexpr QdVector3 QdVector3::zero{0, 0, 0};
inline constexpr QdVector3 QdVector3::one{1, 1, 1};
inline constexpr QdVector3 QdVector3::right{1, 0, 0};
inline constexpr QdVector3 QdVector3::left{-1, 0, 0};
inline constexpr QdVector3 QdVector3::forward{0, 0, 1};
inline constexpr QdVector3 QdVector3::back{0, 0, -1};

/// A point or direction in the upright plane.
struct QdVector2 {
    float x = 0;
    float y = 0;

    static const QdVector2 zero, one;

    constexpr QdVector2() = default;
    // Fills both components and is explicit for the same reason as in QdVector3. Here y has no
    // default, so one argument can only mean this constructor.
    constexpr explicit QdVector2(float both) : x(both), y(both) {}
    constexpr QdVector2(float x, float y) : x(x), y(y) {}

    constexpr QdVector2 SetX(float value) const { return {value, y}; }
    constexpr QdVector2 SetY(float value) const { return {x, value}; }
    constexpr QdVector2 SetX(std::invocable<float> auto getX) const { return SetX(getX(x)); }
    constexpr QdVector2 SetY(std::invocable<float> auto getY) const { return SetY(getY(y)); }
    // x and y keep their places, and the result lies in the plane z = 0 unless told otherwise.
    constexpr QdVector3 ToQdVector3(float z = 0) const { return {x, y, z}; }

    bool RoughlyEquals(QdVector2 other, int precision = DefaultPrecision) const;
    std::string ToString(std::string_view format = {}, const Culture& culture = Culture::Current()) const;

    constexpr QdVector2 operator+(QdVector2 other) const { return {x + other.x, y + other.y}; }
    constexpr QdVector2 operator-(QdVector2 other) const { return {x - other.x, y - other.y}; }
    constexpr QdVector2 operator*(float factor) const { return {x * factor, y * factor}; }
};

inline constexpr QdVector2 QdVector2::zero{0, 0};
inline constexpr QdVector2 QdVector2::one{1, 1};

/// A point or direction in the horizontal plane.
struct QdVectorXZ {
    float x = 0;
    // The second component is z, so {1, 2} means x = 1 and z = 2.
    float z = 0;

    static const QdVectorXZ zero, one;

    constexpr QdVectorXZ() = default;
    constexpr explicit QdVectorXZ(float both) : x(both), z(both) {}
    constexpr QdVectorXZ(float x, float z) : x(x), z(z) {}

    // Takes the same form as QdVector3::Parse but with exactly two numbers: "(1, 2)" gives x = 1
    // and z = 2.
    static QdVectorXZ Parse(std::string_view text);

    constexpr QdVectorXZ SwapXSign() const { return {-x, z}; }
    constexpr QdVectorXZ SwapZSign() const { return {x, -z}; }
    // A half turn within the plane, matching QdVector3::SwapXZSign with y left out.
    constexpr QdVectorXZ SwapXZSign() const { return {-x, -z}; }
    constexpr QdVectorXZ SameZSignAs(float source) const { return SetZ(SameSignAs(z, source)); }
    constexpr QdVectorXZ SameZSignAs(QdVector3 source) const { return SameZSignAs(source.z); }

    constexpr QdVectorXZ SetX(float value) const { return {value, z}; }
    constexpr QdVectorXZ SetZ(float value) const { return {x, value}; }
    constexpr QdVectorXZ SetX(std::invocable<float> auto getX) const { return SetX(getX(x)); }
    constexpr QdVectorXZ SetZ(std::invocable<float> auto getZ) const { return SetZ(getZ(z)); }
    // The height goes in the middle: (1, 2) with y = 5 becomes (1, 5, 2).
    constexpr QdVector3 ToQdVector3(float y = 0) const { return {x, y, z}; }

    bool RoughlyEquals(QdVectorXZ other, int precision = DefaultPrecision) const;
    std::string ToString(std::string_view format = {}, const Culture& culture = Culture::Current()) const;

    constexpr QdVectorXZ operator+(QdVectorXZ other) const { return {x + other.x, z + other.z}; }
    constexpr QdVectorXZ operator-(QdVectorXZ other) const { return {x - other.x, z - other.z}; }
    constexpr QdVectorXZ operator*(float factor) const { return {x * factor, z * factor}; }
};

inline constexpr QdVectorXZ QdVectorXZ::zero{0, 0};
inline constexpr QdVectorXZ QdVectorXZ::one{1, 1};

/// "(1.000, 2.500)": the text form of vectors and quaternions, with three decimals unless a format is given.
std::string FormatComponents(std::initializer_list<float> components, std::string_view format, const Culture& culture);

} // namespace Quandrel
