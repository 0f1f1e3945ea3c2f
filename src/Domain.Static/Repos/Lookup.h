#pragma once

#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Text/Enum.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

/// The searches that the design tables share. Each scans its rows in table order.
namespace Lookup {

template <class Rows, class Field, class Key>
auto* Find(Rows&& rows, Field field, const Key& key) {
    const auto row = std::ranges::find(rows, key, field);
    return row == std::ranges::end(rows) ? nullptr : &*row;
}

/// As `Find`, for a key that is a row's own number or enumerator, unique in its table. Where the keys count on from the first
/// row's, as a table of levels' do, a row stands where its key puts it and is looked at there first: a list asks for one a row.
template <class Rows, class Field, class Key>
    requires std::is_integral_v<Key> || std::is_enum_v<Key>
auto* FindKeyed(Rows&& rows, Field field, Key key) {
    if (!std::ranges::empty(rows)) {
        const auto first = static_cast<std::int64_t>(std::invoke(field, *std::ranges::begin(rows)));
        const auto place = static_cast<std::size_t>(static_cast<std::int64_t>(key) - first);
        if (place < std::ranges::size(rows) && std::invoke(field, std::ranges::begin(rows)[place]) == key) {
            return &std::ranges::begin(rows)[place];
        }
    }
    return Find(rows, field, key);
}

/// What a message shows of a value. An enumerator shows its name, which is looked up only when the message is written.
template <class T>
using Shown = std::conditional_t<NamedEnum<T>, std::string, T>;

template <class T>
decltype(auto) Show(const T& value) {
    if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else {
        return (value);
    }
}

/// The row that was found; throws std::invalid_argument with the given message when there is none.
template <class Row, class... Args>
const Row& Require(const Row* row, fmt::format_string<Shown<Args>...> message, const Args&... args) {
    if (!row) {
        // The message was checked against the shown types where it was written.
        throw std::invalid_argument(fmt::format(fmt::runtime(fmt::string_view(message)), Show(args)...));
    }
    return *row;
}

template <class Rows>
const auto& ByNumber(const Rows& rows, std::string_view recordName, int number) {
    using Row = std::ranges::range_value_t<Rows>;
    return Require(FindKeyed(rows, &Row::Number, number), "No {} exists with number {}.", recordName, number);
}

template <class Rows, class Type>
const auto& ByType(const Rows& rows, std::string_view recordName, Type type) {
    using Row = std::ranges::range_value_t<Rows>;
    return Require(Find(rows, &Row::Type, type), "No {} exists with Type {}.", recordName, type);
}

/// The last row whose threshold is at or below the count, or else the first row.
template <class Rows, class Field>
const auto& ByThreshold(const Rows& rows, Field threshold, int count) {
    const auto row = std::find_if(rows.rbegin(), rows.rend(), [&](const auto& r) { return std::invoke(threshold, r) <= count; });
    return row == rows.rend() ? rows.front() : *row;
}

/// The first row that has the flag set.
template <class Rows, class Field>
const auto& Flagged(const Rows& rows, Field flag) {
    return Require(Find(rows, flag, true), "The table has no matching row.");
}

/// Copies of the rows that meet the condition.
template <class Rows, class Condition>
auto Select(const Rows& rows, Condition condition) {
    std::vector<std::ranges::range_value_t<Rows>> selected;
    std::ranges::copy_if(rows, std::back_inserter(selected), condition);
    return selected;
}

} // namespace Lookup

} // namespace Quandrel::Games::Vtx
