/*
 * Defines the ad block products and the two roles they fill, with the free functions testing a
 * type and the AdBlock methods forwarding to them.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include <string>

namespace Quandrel::Games::Vtx {

// Starts at 1, so a value-initialised Type is neither weekly nor infinity.
enum class AdBlockType { AB01 = 1, AB02 };
BOOST_DESCRIBE_ENUM(AdBlockType, AB01, AB02)

/// The ad blocks by role.
struct AdBlockTypeExtensions {
    static constexpr AdBlockType Weekly = AdBlockType::AB01;
    static constexpr AdBlockType Infinity = AdBlockType::AB02;
};

constexpr bool IsWeekly(AdBlockType type) {
    return type == AdBlockTypeExtensions::Weekly;
}

constexpr bool IsInfinity(AdBlockType type) {
    return type == AdBlockTypeExtensions::Infinity;
}

// Strict: a type is never superior to itself.
constexpr bool IsSuperiorTo(AdBlockType type, AdBlockType other) {
    return IsInfinity(type) && IsWeekly(other);
}

/// A store product that spares the player interstitial adverts.
struct AdBlock {
    std::string Name;
    std::string ProductId;
    AdBlockType Type{};

    // The qualifier is needed, since the plain name would find this member instead.
    bool IsInfinity() const { return Vtx::IsInfinity(Type); }
    bool IsWeekly() const { return Vtx::IsWeekly(Type); }
};

} // namespace Quandrel::Games::Vtx
