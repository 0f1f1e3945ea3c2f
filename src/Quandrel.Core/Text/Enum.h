#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Quandrel {

/// An enumeration whose names are known: one declared with BOOST_DEFINE_ENUM_CLASS or followed by BOOST_DESCRIBE_ENUM.
template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

namespace Detail {

struct EnumEntry {
    int Value;
    std::string_view Name;
};

template <template <class...> class List, class... Enumerator>
constexpr auto EntriesOf(List<Enumerator...>) {
    return std::array<EnumEntry, sizeof...(Enumerator)>{EnumEntry{static_cast<int>(Enumerator::value), Enumerator::name}...};
}

template <template <class...> class List, class... Enumerator>
constexpr auto ValuesOf(List<Enumerator...>) {
    return std::array{Enumerator::value...};
}

template <NamedEnum E>
inline constexpr auto EnumEntries = EntriesOf(boost::describe::describe_enumerators<E>{});

std::string NameIn(std::span<const EnumEntry> entries, int value);
std::string CamelNameIn(std::span<const EnumEntry> entries, int value);
std::optional<int> ValueIn(std::span<const EnumEntry> entries, std::string_view name, bool ignoreCase);
std::optional<int> ValueOrNumberIn(std::span<const EnumEntry> entries, std::string_view text, bool ignoreCase);

} // namespace Detail

/// Every enumerator, in declaration order.
template <NamedEnum E>
inline constexpr auto EnumValues = Detail::ValuesOf(boost::describe::describe_enumerators<E>{});

/// The enumerator's name, or the number of a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return Detail::NameIn(Detail::EnumEntries<E>, static_cast<int>(value));
}

/// The name with a small first letter, as text ids have it.
template <NamedEnum E>
std::string ToCamelString(E value) {
    return Detail::CamelNameIn(Detail::EnumEntries<E>, static_cast<int>(value));
}

template <NamedEnum E>
constexpr bool IsDefined(E value) {
    for (const E known : EnumValues<E>) {
        if (known == value) {
            return true;
        }
    }
    return false;
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view name, bool ignoreCase = false) {
    const auto value = Detail::ValueIn(Detail::EnumEntries<E>, name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// A name, or the decimal number of a value that has one: settings from afar may give either.
template <NamedEnum E>
std::optional<E> TryParseEnumOrNumber(std::string_view text, bool ignoreCase = false) {
    const auto value = Detail::ValueOrNumberIn(Detail::EnumEntries<E>, text, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

} // namespace Quandrel
