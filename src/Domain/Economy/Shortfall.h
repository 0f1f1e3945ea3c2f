#pragma once

#include "Core/Currency.h"

#include <concepts>
#include <expected>

namespace Quandrel::Games::Vtx {

/// Why the wallet could not pay: the price, and what it holds of that currency.
struct Shortfall {
    ICurrency Cost;
    ICurrency Available;

    bool operator==(const Shortfall&) const = default;
};

/// A purchase's summary, or the shortfall of a player who is too poor, which is an answer and not a fault.
template <class Summary>
using Bought = std::expected<Summary, Shortfall>;

template <class T>
concept AnswersShortfall = std::same_as<T, Bought<typename T::value_type>>;

} // namespace Quandrel::Games::Vtx
