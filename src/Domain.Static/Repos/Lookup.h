#pragma once

#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Text/Enum.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string_view>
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

/// The row that was found; throws std::invalid_argument with the given message when there is none.
template <class Row, class... Args>
const Row& Require(const Row* row, fmt::format_string<Args...> message, Args&&... args) {
    if (!row) {
        throw std::invalid_argument(fmt::format(message, std::forward<Args>(args)...));
    }
    return *row;
}

template <class Rows>
const auto& ByNumber(const Rows& rows, std::string_view recordName, int number) {
    using Row = std::ranges::range_value_t<Rows>;
    return Require(Find(rows, &Row::Number, number), "No {} exists with number {}.", recordName, number);
}

template <class Rows, class Type>
const auto& ByType(const Rows& rows, std::string_view recordName, Type type) {
    using Row = std::ranges::range_value_t<Rows>;
    return Require(Find(rows, &Row::Type, type), "No {} exists with Type {}.", recordName, EnumName(type));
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
