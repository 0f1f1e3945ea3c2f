#pragma once

#include "Core/Currency.h"
#include "Domain.Static/Repos/InAppProductRepo.h"
#include "Quandrel.Core/Lifetime/Frozen.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Math/Decimal.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Games.Core/Commerce/Money.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

enum class ProductType {
    CoinPack = 1,
    GemPack = 2,
    PowerPack = 3,
    SeasonVip = 4,
    TokenDoublerPack = 5,
    SpecialPack = 6,
    AdBlock = 7,
    CharacterSkin = 8,
    CreditPack = 9,
    Avatar = 10,
    WinStreakShield = 11,
    TokenDoublerPass = 12,
};
BOOST_DESCRIBE_ENUM(ProductType, CoinPack, GemPack, PowerPack, SeasonVip, TokenDoublerPack, SpecialPack, AdBlock, CharacterSkin,
                    CreditPack, Avatar, WinStreakShield, TokenDoublerPass)

/// What a purchase was paid with; `Fiat` is real money.
enum class ProductPriceCcy { None = 0, Coins = 1, Gems = 2, Fiat = 3, Credits = 4 };
BOOST_DESCRIBE_ENUM(ProductPriceCcy, None, Coins, Gems, Fiat, Credits)

struct Purchase {
    Decimal Price;
    ProductPriceCcy PriceCcy = ProductPriceCcy::None;
    std::optional<std::string> PriceCcyCode; ///< The store's code, or "G", "C" or "X" for gems, coins or credits.
    std::string ProductId;
    Vtx::ProductType ProductType{};
    DateTime Timestamp;
    std::optional<std::string> Comment;

    bool IsSpend() const { return PriceCcy == ProductPriceCcy::Fiat; }

    bool operator==(const Purchase&) const = default;
};

/// Every purchase the player has made, with real money or virtual currency.
/// It has no change flag: each purchase also changes something that has one.
class PurchaseHistory {
public:
    PurchaseHistory(Ref<IInAppProductRepo> productRepo, Frozen<std::vector<Purchase>> purchases);

    const std::vector<Purchase>& Purchases() const { return *purchases; }
    /// The purchases as they are now, sharing what the last state did when none has been added since.
    const Frozen<std::vector<Purchase>>& State() const { return purchases; }
    int Count() const { return static_cast<int>(purchases->size()); }
    bool HasPurchasedPowerPack() const;
    bool IsSpender() const;
    bool IsVipEver() const;

    /// Time of the latest real-money purchase.
    std::optional<DateTime> LastPurchaseTime() const;

    /// Nominal US dollars; products that are no longer sold count nothing.
    float TotalSpend() const;

    /// Records a purchase made with virtual currency.
    void Add(ProductType type, std::string productId, ICurrency price);

    /// Records a real-money purchase; `price` is absent when the store gave none.
    /// True when the product is a known one, and so has added to `TotalSpend`.
    bool AddStorePurchase(ProductType type, std::string productId, const std::optional<Money>& price,
                          std::optional<std::string> comment = std::nullopt);

private:
    /// Through `Edit`, so that the states made before keep theirs.
    void Append(Purchase purchase);
    bool Contains(ProductType type) const;

    Ref<IInAppProductRepo> productRepo;
    Frozen<std::vector<Purchase>> purchases;
};

using IReadonlyPurchaseHistory = PurchaseHistory;

} // namespace Quandrel::Games::Vtx
