/*
 * Implements division with a fallback, the mapping between a range and 0 to 1, rounding, and float
 * forms of the maths functions. The conversions to int end in Truncate, which holds them within
 * the range of int, and Norm leaves a range of no width to Over.
 */
#include "Quandrel.Core/Math/Numbers.h"

#include "Quandrel.Core/Random/QdRandom.h"

#include <algorithm>
#include <cmath>

namespace Quandrel::inline NumberExtensions {

float RandomizeSign(float n) {
    return n * static_cast<float>(QdRandom::Sign());
}

float IfNaN(float n, float alternative) {
    return std::isnan(n) ? alternative : n;
}

// Precision 10 means that only denominators smaller than 1e-10 in size count as zero. A quotient
// that is NaN, such as infinity over infinity, gives the safe value as well.
float Over(float numerator, float denominator, float safeValue) {
    return RoughlyEquals(denominator, 0, 10) ? safeValue : IfNaN(numerator / denominator, safeValue);
}

float Over(int numerator, float denominator, float safeValue) {
    return Over(static_cast<float>(numerator), denominator, safeValue);
}

int Over(int numerator, int denominator, int safeValue) {
    // In 64 bits, because the smallest int divided by -1 traps.
    return denominator == 0 ? safeValue : static_cast<int>(std::int64_t{numerator} / denominator);
}

float OverF(int numerator, int denominator, int safeValue) {
    return denominator == 0 ? static_cast<float>(safeValue) : static_cast<float>(numerator) / static_cast<float>(denominator);
}

// 15 between 10 and 20 gives 0.5, and so it does with the bounds reversed. Values outside the
// bounds are not clamped, and equal bounds give Infinity, the default safe value of Over.
float Norm(float f, float min, float max) {
    return Over(f - min, max - min);
}

float Norm(float f, FClosedInterval bounds) {
    return Norm(f, bounds.Min, bounds.Max);
}

float Norm(float f, IClosedInterval bounds) {
    return Norm(f, static_cast<float>(bounds.Min), static_cast<float>(bounds.Max));
}

float Denorm(float f, float min, float max, bool constrain) {
    const float value = min + (max - min) * f;
    // The bounds are put in order first, because Collar lets the lower one win when they are
    // crossed: from 20 to 10, each result would become 20.
    return constrain ? Collar(value, std::min(min, max), std::max(min, max)) : value;
}

float Denorm(float f, FClosedInterval bounds, bool constrain) {
    return Denorm(f, bounds.Min, bounds.Max, constrain);
}

int Denorm(float f, int min, int max, bool constrain) {
    return RoundToInt(Denorm(f, static_cast<float>(min), static_cast<float>(max), constrain));
}

int Denorm(float f, IClosedInterval bounds, bool constrain) {
    return Denorm(f, bounds.Min, bounds.Max, constrain);
}

int RoundToInt(double n) {
    // The rule for halves rests on the floating-point rounding mode, which is to even by default:
    // 2.5 gives 2 and 3.5 gives 4.
    return Truncate(std::nearbyint(n));
}

int RoundDown(double n) {
    return Truncate(std::floor(n));
}

int RoundUp(double n) {
    const double whole = std::trunc(n);
    // Truncation already rounds a negative number up, so -1.5 gives -1. Above zero, 2.3 gives 3,
    // but 2.000001 stays at 2.
    return Truncate(n < 0 || RoughlyEquals(n, whole) ? whole : whole + 1);
}

int Truncate(double n) {
    using Limits = std::numeric_limits<int>;
    // NaN and values out of range are dealt with before the cast, which is undefined for them.
    return std::isnan(n) ? 0 : static_cast<int>(Collar(n, Limits::min(), Limits::max()));
}

// With a precision of 2, 1.125 is scaled to 112.5, which gives 1.12 to even and 1.13 away from
// zero.
float Round(float n, int precision, MidpointRounding mode) {
    const double scale = std::pow(10.0, precision);
    const double scaled = n * scale;
    return static_cast<float>((mode == MidpointRounding::ToEven ? std::nearbyint(scaled) : std::round(scaled)) / scale);
}

float Sqrt(float value) {
    return std::sqrt(value);
}

float Pow(float value, float exponent) {
    return static_cast<float>(std::pow(double{value}, double{exponent}));
}

// Worked out in double, then cut to an int: 2 to the power of 40 gives the largest int, and 2 to
// the power of -1 gives 0.
int Pow(int value, int exponent) {
    return Truncate(std::pow(value, exponent));
}

float Sin(float angle) {
    return static_cast<float>(std::sin(double{angle}));
}

float Cos(float angle) {
    return static_cast<float>(std::cos(double{angle}));
}

float Tan(float angle) {
    return static_cast<float>(std::tan(double{angle}));
}

float Atan(float tangent) {
    return static_cast<float>(std::atan(double{tangent}));
}

float AtanD(float tangent) {
    return Degs(Atan(tangent));
}

} // namespace Quandrel::inline NumberExtensions
