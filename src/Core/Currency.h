#pragma once

#include "Quandrel.Core/Text/Format.h"

#include <compare>
#include <string>

namespace Quandrel::Games::Vtx {

enum class CurrencyType { Hard = 1, Soft = 2, Firm = 3 };
BOOST_DESCRIBE_ENUM(CurrencyType, Hard, Soft, Firm)

/// An amount of a currency that is known only at run time. Each of the three currencies converts to it.
struct ICurrency {
    int Amount = 0;
    CurrencyType Type{};

    bool operator==(const ICurrency&) const = default;

    std::string ToString() const { return FormatInvariant("{1}Ccy {{ Amount = {0}, Type = {1} }}", Amount, Type); }

    /// In a composite format a currency is its amount.
    std::string ToString(std::string_view format, const Culture& culture) const { return FormatValue(Amount, format, culture); }
};

/// An amount of one virtual currency. Adding or comparing amounts of different currencies does not compile.
template <CurrencyType Kind>
struct Ccy {
    int Amount = 0;

    static constexpr CurrencyType Type = Kind;
    static const Ccy Zero;

    constexpr Ccy() = default;
    constexpr explicit Ccy(int amount) : Amount(amount) {}

    constexpr operator int() const { return Amount; }
    constexpr operator ICurrency() const { return {Amount, Kind}; }

    constexpr bool operator==(const Ccy&) const = default;
    constexpr auto operator<=>(const Ccy&) const = default;
    constexpr Ccy operator-() const { return Ccy(-Amount); }
    constexpr Ccy operator+(Ccy other) const { return Ccy(Amount + other.Amount); }
    constexpr Ccy operator-(Ccy other) const { return Ccy(Amount - other.Amount); }
    constexpr Ccy& operator+=(Ccy other) { return *this = *this + other; }
    constexpr Ccy& operator-=(Ccy other) { return *this = *this - other; }

    template <CurrencyType Other>
    bool operator==(const Ccy<Other>&) const = delete;
    template <CurrencyType Other>
    auto operator<=>(const Ccy<Other>&) const = delete;
    template <CurrencyType Other>
    void operator+(Ccy<Other>) const = delete;
    template <CurrencyType Other>
    void operator-(Ccy<Other>) const = delete;

    std::string ToString() const { return ICurrency{Amount, Kind}.ToString(); }
    std::string ToString(std::string_view format, const Culture& culture) const { return FormatValue(Amount, format, culture); }
};

template <CurrencyType Kind>
inline constexpr Ccy<Kind> Ccy<Kind>::Zero{};

using HardCcy = Ccy<CurrencyType::Hard>; ///< Gems
using SoftCcy = Ccy<CurrencyType::Soft>; ///< Coins
using FirmCcy = Ccy<CurrencyType::Firm>; ///< Credits

} // namespace Quandrel::Games::Vtx
