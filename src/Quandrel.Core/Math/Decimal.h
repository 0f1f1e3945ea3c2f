#pragma once

#include "Quandrel.Core/Text/Culture.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quandrel {

/// An exact base-10 number with six decimal places, for amounts of real money.
struct Decimal {
    std::int64_t Micros = 0;

    /// The nearest decimal; throws std::overflow_error beyond a billion, where a double no longer tells millionths apart.
    static Decimal From(double value);

    double ToDouble() const { return static_cast<double>(Micros) / 1e6; }
    std::string ToString(std::string_view format = {}, const Culture& culture = Culture::Current()) const;

    auto operator<=>(const Decimal&) const = default;
    Decimal operator+(Decimal other) const { return {Micros + other.Micros}; }
    Decimal operator-(Decimal other) const { return {Micros - other.Micros}; }
};

Decimal SafeParseToDecimal(std::string_view text, Decimal defaultValue = {});

} // namespace Quandrel
