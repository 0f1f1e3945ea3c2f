#pragma once

#include "Domain.Static/Models/AdBlock.h"
#include "Domain.Static/Models/CurrencyPacks.h"
#include "Domain.Static/Models/SeasonVip.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Quandrel.Games.Core/Commerce/Money.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <string>
#include <utility>

namespace Quandrel::Games::Vtx {

BOOST_DEFINE_ENUM_CLASS(InAppProductKind, GemPack, SeasonVip, SpecialPack, AdBlock)
BOOST_DEFINE_ENUM_CLASS(InAppProductType, Consumable)

/// Something sold for real money. Its kind names the table that says what it grants.
struct InAppProduct {
    std::string AppleAppStoreId;
    std::string GooglePlayId;
    std::string Id;
    InAppProductKind Kind{};
    std::string Name;
    InAppProductType Type{};
    float DollarValue = 0;
    /// The local price, once the store has reported it.
    std::optional<Money> Price;

    void Initialise(Money price) { Price = std::move(price); }
};

using IReadonlyInAppProduct = const InAppProduct;

} // namespace Quandrel::Games::Vtx
