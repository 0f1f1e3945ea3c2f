/*
 * Records the player's purchases and answers questions about them by scanning the list. Add takes
 * purchases made with game currencies and AddStorePurchase those made with real money; both stamp
 * the current UTC time and finish in Append. The spending figures count only entries that pass
 * Purchase::IsSpend.
 */
#include "Domain/Economy/PurchaseHistory.h"

#include "Domain.Static/Models/InAppProduct.h"
#include "Domain.Static/Repos/Lookup.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Core/Time/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

std::pair<ProductPriceCcy, const char*> PriceCcyAndCode(CurrencyType type) {
    switch (type) {
    case CurrencyType::Hard: return {ProductPriceCcy::Gems, "G"};
    case CurrencyType::Soft: return {ProductPriceCcy::Coins, "C"};
    case CurrencyType::Firm: return {ProductPriceCcy::Credits, "X"};
    }
    // Reached only by a value outside the three cases, as each of them returns.
    throw QdException(fmt::format("Unrecognised ProductPriceCcy: {}", EnumName(type)));
}

} // namespace

PurchaseHistory::PurchaseHistory(Ref<IInAppProductRepo> productRepo, Frozen<std::vector<Purchase>> purchases)
    : productRepo(std::move(productRepo)), purchases(std::move(purchases)) {}

bool PurchaseHistory::HasPurchasedPowerPack() const {
    return Contains(ProductType::PowerPack);
}

bool PurchaseHistory::IsSpender() const {
    return std::ranges::any_of(*purchases, &Purchase::IsSpend);
}

bool PurchaseHistory::IsVipEver() const {
    return Contains(ProductType::SeasonVip);
}

std::optional<DateTime> PurchaseHistory::LastPurchaseTime() const {
    std::optional<DateTime> latest;
    for (const Purchase& purchase : *purchases) {
        // An empty optional compares less than any time, so the first spend is always taken. The
        // list need not be sorted, and without a spend the result stays empty.
        if (purchase.IsSpend() && latest < purchase.Timestamp) {
            latest = purchase.Timestamp;
        }
    }
    return latest;
}

float PurchaseHistory::TotalSpend() const {
    double total = 0;
    for (const Purchase& purchase : *purchases) {
        // The value comes from the product table, not from the price recorded with the purchase. A
        // product that the table does not hold adds nothing.
        if (const InAppProduct* product = purchase.IsSpend() ? productRepo->TryGet(purchase.ProductId) : nullptr) {
            total += product->DollarValue;
        }
    }
    return static_cast<float>(total);
}

void PurchaseHistory::Add(ProductType type, std::string productId, ICurrency price) {
    // Runs before Append, so an unrecognised currency throws without leaving an entry.
    const auto [ccy, code] = PriceCcyAndCode(price.Type);
    Append({
        .Price = Decimal(price.Amount),
        .PriceCcy = ccy,
        .PriceCcyCode = code,
        .ProductId = std::move(productId),
        .ProductType = type,
        .Timestamp = UtcClock::Now(),
    });
}

bool PurchaseHistory::AddStorePurchase(ProductType type, std::string productId, const std::optional<Money>& price,
                                       std::optional<std::string> comment) {
    // Looked up first, because productId is moved away below. An unknown product is recorded all
    // the same; the result only tells the caller about it.
    const bool isKnown = productRepo->TryGet(productId) != nullptr;
    Append({
        .Price = price ? price->Value : Decimal(),
        .PriceCcy = ProductPriceCcy::Fiat,
        .PriceCcyCode = price && !price->CcyCode.empty() ? price->CcyCode : "unk",
        .ProductId = std::move(productId),
        .ProductType = type,
        .Timestamp = UtcClock::Now(),
        .Comment = std::move(comment),
    });
    return isKnown;
}

void PurchaseHistory::Append(Purchase purchase) {
    purchases.Edit().push_back(std::move(purchase));
}

bool PurchaseHistory::Contains(ProductType type) const {
    return Lookup::Find(*purchases, &Purchase::ProductType, type) != nullptr;
}

} // namespace Quandrel::Games::Vtx
