/*
 * Describes the packs that sell currency, with one template serving both coins and credits so that
 * only the type of the pack's identifier differs.
 */
#pragma once

#include "Core/Currency.h"

#include <boost/describe/enum.hpp>

#include <string>

namespace Quandrel::Games::Vtx {

// Numbered from 1, so a value-initialised Type matches no pack.
enum class CoinPackType { CP01 = 1, CP02, CP03 };
BOOST_DESCRIBE_ENUM(CoinPackType, CP01, CP02, CP03)

enum class CreditPackType { XP01 = 1, XP02, XP03 };
BOOST_DESCRIBE_ENUM(CreditPackType, XP01, XP02, XP03)

enum class GemPackType { GP01 = 1, GP02, GP03, GP04, GP05, GP06 };
BOOST_DESCRIBE_ENUM(GemPackType, GP01, GP02, GP03, GP04, GP05, GP06)

/// Coins or credits sold for gems.
template <class PackType>
struct ExchangePack {
    int BaseCount = 0;
    int FreePct = 0;
    HardCcy Price;
    int Total = 0;
    PackType Type{};

    // Derived from the two counts, not from FreePct: a Total of 120 over a BaseCount of 100 gives
    // 20.
    int FreeCount() const { return Total - BaseCount; }
};

using CoinPack = ExchangePack<CoinPackType>;
using CreditPack = ExchangePack<CreditPackType>;

/// Gems sold for real money.
struct GemPack {
    int BaseCount = 0;
    // Stored here, whereas ExchangePack computes it.
    int FreeCount = 0;
    std::string ProductId;
    int Total = 0;
    GemPackType Type{};
};

} // namespace Quandrel::Games::Vtx
