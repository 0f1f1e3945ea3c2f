/*
 * Translates old product ids to store ids and sorts a player into a spend segment by what their
 * purchases were worth and how recent they are. Both work from one product table, searched by the
 * old id for the translation and by the store id for the price. Purchases therefore need their ids
 * mapped before the segment is worked out, or they count as worth nothing.
 */
#include "Infrastructure/Storage/Dtos/Versions/SpendSegment.h"

#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Time/Clock.h"

#include <algorithm>
#include <string_view>

namespace Quandrel::Games::Vtx::Infrastructure::Dtos {

namespace {

struct ProductRow {
    std::string_view LegacyId;
    std::string_view StoreId;
    float Dollars;
};

// clang-format off
constexpr ProductRow Products[] = {
    {"AB01", "spz_ab01_a",   0.99f}, {"AB02", "spz_ab02_a",   5.99f},
    {"GP01", "spz_gp01_a",   1.99f}, {"GP02", "spz_gp02_a",   4.99f}, {"GP03", "spz_gp03_a",   9.99f},
    {"GP04", "spz_gp04_a",  14.99f}, {"GP05", "spz_gp05_a",  19.99f}, {"GP06", "spz_gp06_a",  39.99f},
    {"SP01", "spz_sp01_a",   4.99f}, {"SP02", "spz_sp02_b",   9.99f},
    {"SP03", "spz_sp03_a",   4.99f}, {"SP04", "spz_sp04_a",   4.99f},
    {"SV01", "spz_vip01_a",  2.99f}, {"SV02", "spz_vip02_a",  7.99f}, {"SV03", "spz_vip03_a",  7.99f},
    {"SV04", "spz_vip04_a",  7.99f}, {"SV05", "spz_vip05_a",  7.99f}, {"SV06", "spz_vip06_a",  7.99f},
    {"SV07", "spz_vip07_a",  7.99f}, {"SV08", "spz_vip08_a",  7.99f}, {"SV09", "spz_vip09_a",  7.99f},
    {"SV10", "spz_vip10_a",  7.99f}, {"SV11", "spz_vip11_a",  7.99f},
};
// clang-format on

enum Segment { Unlikely = 103, Lapsed = 201, Recent = 202, HighValue = 203 };

// An id that is not in the StoreId column adds 0 dollars, yet the purchase still counts as paid.
float GetDollarValue(const PurchaseDto& purchase) {
    const auto* product = std::ranges::find(Products, purchase.ProductId, &ProductRow::StoreId);
    return product != std::end(Products) ? product->Dollars : 0;
}

} // namespace

std::string MapProductId(const std::string& productId) {
    // A store id matches no LegacyId and comes back as it is, so mapping twice does no harm.
    const auto* product = std::ranges::find(Products, productId, &ProductRow::LegacyId);
    return product != std::end(Products) ? std::string(product->StoreId) : productId;
}

int SpendSegmentOf(std::span<const PurchaseDto> purchases) {
    constexpr int RealMoney = 3;
    constexpr float HighValueDollars = 30;
    constexpr TimeSpan RecentSpan = TimeSpan::FromDays(10);

    const auto paid = ToArrayWhere(purchases, [](const PurchaseDto& purchase) { return purchase.PriceCcy == RealMoney; });
    // Besides choosing the segment, this guards the max below, which needs at least one element.
    if (paid.empty()) {
        return Unlikely;
    }

    float dollars = 0;
    for (const PurchaseDto& purchase : paid) {
        dollars += GetDollarValue(purchase);
    }
    // The total is tested before the date, so a high spender stays one however old the purchases
    // are. One product at 39.99 is enough, while 19.99 and 9.99 make 29.98 and fall through to the
    // date.
    if (dollars >= HighValueDollars) {
        return HighValue;
    }
    // Only the latest paid purchase counts, and one exactly ten days old is already Lapsed.
    return UtcClock::Now() - std::ranges::max(paid, {}, &PurchaseDto::Timestamp).Timestamp < RecentSpan ? Recent : Lapsed;
}

} // namespace Quandrel::Games::Vtx::Infrastructure::Dtos
