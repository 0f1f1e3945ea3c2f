#pragma once

#include "Quandrel.Core/Math/Intervals.h"

#include <concepts>
#include <limits>
#include <type_traits>

namespace Quandrel {

/// Tolerant comparison, safe division, rounding and clamping.
inline namespace NumberExtensions {

inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr int DefaultPrecision = 5;

enum class MidpointRounding { ToEven, AwayFromZero };

// Clamping and signs

template <class T>
constexpr T Abs(T n) {
    return n < 0 ? -n : n;
}

template <class T>
constexpr T Cap(T n, std::type_identity_t<T> upper) {
    return upper < n ? upper : n;
}

template <class T>
constexpr T Floor(T n, std::type_identity_t<T> lower) {
    return n < lower ? lower : n;
}

/// Unlike std::clamp it allows crossed bounds: the lower one wins.
template <class T>
constexpr T Collar(T n, std::type_identity_t<T> lower, std::type_identity_t<T> upper) {
    return Floor(Cap(n, upper), lower);
}

/// The sum held at the ends of the type's range: a counter at its limit stays there rather than wrapping round.
template <std::integral T>
constexpr T SaturatingAdd(T n, std::type_identity_t<T> delta) {
    T sum{};
    if (__builtin_add_overflow(n, delta, &sum)) {
        return delta > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return sum;
}

/// The product held at the ends of the type's range, as `SaturatingAdd` holds a sum.
template <std::integral T>
constexpr T SaturatingMultiply(T n, std::type_identity_t<T> factor) {
    T product{};
    if (__builtin_mul_overflow(n, factor, &product)) {
        return (n < 0) != (factor < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
    return product;
}

template <class T>
constexpr bool IsBetweenInc(T n, std::type_identity_t<T> lower, std::type_identity_t<T> upper) {
    return lower <= n && n <= upper;
}

template <class T>
constexpr bool IsBetweenExc(T n, std::type_identity_t<T> lower, std::type_identity_t<T> upper) {
    return lower < n && n < upper;
}

template <class T>
constexpr int Sign(T n) {
    return (n > 0 ? 1 : 0) - (n < 0 ? 1 : 0);
}

template <class T>
constexpr int SwapSign(T n) {
    return -Sign(n);
}

constexpr bool IsSameSignAs(float n, float other) {
    return Sign(n) == Sign(other);
}

/// A source of zero counts as negative.
constexpr float SameSignAs(float n, float source) {
    return source > 0 ? Abs(n) : -Abs(n);
}

constexpr float OppositeSignFrom(float n, float source) {
    return -SameSignAs(n, source);
}

float RandomizeSign(float n);
float IfNaN(float n, float alternative);

// Tolerant comparisons: values closer than 10 to the power of -precision count as equal.

constexpr float ToleranceOf(int precision) {
    constexpr float Tolerances[] = {1.0f, 1e-1f, 1e-2f, 1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f, 1e-8f, 1e-9f, 1e-10f};
    return Tolerances[Collar(precision, 0, 10)];
}

template <class T>
    requires std::is_floating_point_v<T>
constexpr bool RoughlyEquals(T n, std::type_identity_t<T> other, int precision = DefaultPrecision) {
    return Abs(n - other) < ToleranceOf(precision);
}

constexpr bool eq(float n, float other, int precision = DefaultPrecision) {
    return n == other || RoughlyEquals(n, other, precision);
}

constexpr bool gt(float a, float b, int precision = DefaultPrecision) {
    return b - a < -ToleranceOf(precision);
}

constexpr bool gt_eq(float a, float b, int precision = DefaultPrecision) {
    return b - a < ToleranceOf(precision);
}

constexpr bool lt(float a, float b, int precision = DefaultPrecision) {
    return gt(b, a, precision);
}

constexpr bool lt_eq(float a, float b, int precision = DefaultPrecision) {
    return gt_eq(b, a, precision);
}

// Division that answers with a safe value when the denominator is (nearly) zero

float Over(float numerator, float denominator, float safeValue = Infinity);
float Over(int numerator, float denominator, float safeValue = Infinity);
int Over(int numerator, int denominator, int safeValue = 0);
float OverF(int numerator, int denominator, int safeValue = 0);

// Where a value lies between two bounds, 0 to 1, and back

float Norm(float f, float min, float max);
float Norm(float f, FClosedInterval bounds);
float Norm(float f, IClosedInterval bounds);
float Denorm(float f, float min, float max, bool constrain = false);
float Denorm(float f, FClosedInterval bounds, bool constrain = false);
int Denorm(float f, int min, int max, bool constrain = false);
int Denorm(float f, IClosedInterval bounds, bool constrain = false);

// Rounding. A value beyond the range of int gives the nearest end of it, and NaN gives 0.

/// Halves go to the even neighbour.
int RoundToInt(double n);
int RoundDown(double n);

/// A value within the default tolerance above an integer stays on it.
int RoundUp(double n);
int Truncate(double n);
float Round(float n, int precision, MidpointRounding mode = MidpointRounding::ToEven);

// Powers and angles, the latter in radians

template <class T>
constexpr T Sqr(T value) {
    return value * value;
}

/// 1 + 2 + ... + n
constexpr int Termial(int n) {
    return n < 1 ? 0 : n * (n + 1) / 2;
}

constexpr float Degs(float radians) {
    return radians * Rad2Deg;
}

float Sqrt(float value);
float Pow(float value, float exponent);
int Pow(int value, int exponent);
float Sin(float angle);
float Cos(float angle);
float Tan(float angle);
float Atan(float tangent);

/// The arc tangent in degrees.
float AtanD(float tangent);

} // namespace NumberExtensions

} // namespace Quandrel
