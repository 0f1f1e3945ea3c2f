#pragma once

#include "Core/Currency.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <boost/describe/enum.hpp>

#include <optional>

namespace Quandrel::Games::Vtx {

enum class TokenDoublerPackType { TD01 = 1 };
BOOST_DESCRIBE_ENUM(TokenDoublerPackType, TD01)

enum class TokenDoublerPassType { TDP01 = 1, TDP02 };
BOOST_DESCRIBE_ENUM(TokenDoublerPassType, TDP01, TDP02)

/// The token-doubler products by role.
struct TokenDoublerExtensions {
    static constexpr TokenDoublerPackType DailyPackType = TokenDoublerPackType::TD01;
    static constexpr TokenDoublerPassType DailyPassType = TokenDoublerPassType::TDP01;
    static constexpr TokenDoublerPassType FreePassType = TokenDoublerPassType::TDP02;
};

/// A bundle of doublers, each of which doubles one token.
struct TokenDoublerPack {
    std::optional<ICurrency> Price;
    int Total = 0;
    TokenDoublerPackType Type{};
};

/// Doubles every token for a while. A pass without a price is never sold.
struct TokenDoublerPass {
    TimeSpan Duration;
    std::optional<ICurrency> Price;
    TokenDoublerPassType Type{};
};

} // namespace Quandrel::Games::Vtx
