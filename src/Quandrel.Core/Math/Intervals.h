#pragma once

#include <string>
#include <type_traits>

namespace Quandrel {

// Reversed bounds are kept as they are given; such an interval contains nothing.

/// A range of floats with both ends included.
struct FClosedInterval {
    float Min = 0;
    float Max = 0;

    constexpr bool Contains(float value) const { return Min <= value && value <= Max; }
    bool RoughlyEquals(FClosedInterval other) const;
    std::string ToString() const;
    bool operator==(const FClosedInterval&) const = default;
};

/// A range of floats with both ends excluded.
struct FOpenInterval {
    float Min = 0;
    float Max = 0;

    constexpr bool Contains(float value) const { return Min < value && value < Max; }
    std::string ToString() const;
    bool operator==(const FOpenInterval&) const = default;
};

/// A range of integers with both ends included.
struct IClosedInterval {
    int Min = 0;
    int Max = 0;

    constexpr bool Contains(int value) const { return Min <= value && value <= Max; }
    constexpr int Length() const { return Max - Min + 1; }
    std::string ToString() const;
    bool operator==(const IClosedInterval&) const = default;
};

using IIInterval = IClosedInterval;
using IIClosedInterval = IClosedInterval;

/// Either kind of float interval.
template <class T>
concept IFInterval = std::is_same_v<T, FClosedInterval> || std::is_same_v<T, FOpenInterval>;

} // namespace Quandrel
