/*
 * Lists the products that can be bought for real money, with their kind and dollar value, as a
 * span over static rows built on the first call. One helper fills the fields that are the same for
 * each product, so a row gives only what differs. The kind, not the purchase type, tells gem
 * packs, season passes, special packs and ad blocks apart.
 */
#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/InAppProduct.h"

#include <span>
#include <string>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

/// A product that goes by the same id in both stores.
InAppProduct Product(const std::string& id, std::string name, InAppProductKind kind, float dollars) {
    // The id is copied into three members, hence the reference, while the name is used once and
    // moved. Type is Consumable for each product, ad blocks included. DollarValue is a float, so
    // 1.99 is held as the nearest value and sums of prices can drift.
    return {.AppleAppStoreId = id,
            .GooglePlayId = id,
            .Id = id,
            .Kind = kind,
            .Name = std::move(name),
            .Type = InAppProductType::Consumable,
            .DollarValue = dollars};
}

} // namespace

// Ids must match the store listings letter for letter. The endings differ, as Special Pack 2 ends
// in _b, so an id cannot be put together from its number.
std::span<const InAppProduct> InAppProductsData::All() {
    using enum InAppProductKind;

    // clang-format off
    static const InAppProduct rows[] = {
        // Id, name, kind, US dollars
        Product("spz_gp01_a",  "Gem Pack 1",        GemPack,      1.99f),
        Product("spz_gp02_a",  "Gem Pack 2",        GemPack,      4.99f),
        Product("spz_gp03_a",  "Gem Pack 3",        GemPack,      9.99f),
        Product("spz_gp04_a",  "Gem Pack 4",        GemPack,     14.99f),
        Product("spz_gp05_a",  "Gem Pack 5",        GemPack,     19.99f),
        Product("spz_gp06_a",  "Gem Pack 6",        GemPack,     39.99f),
        Product("spz_vip01_a", "VIP 1",             SeasonVip,    1.99f),
        Product("spz_vip02_a", "VIP 2",             SeasonVip,    4.99f),
        Product("spz_vip03_a", "VIP 3",             SeasonVip,    4.99f),
        Product("spz_vip04_a", "VIP 4",             SeasonVip,    4.99f),
        Product("spz_vip05_a", "VIP 5",             SeasonVip,    4.99f),
        Product("spz_vip06_a", "VIP 6",             SeasonVip,    4.99f),
        Product("spz_vip07_a", "VIP 7",             SeasonVip,    4.99f),
        Product("spz_vip08_a", "VIP 8",             SeasonVip,    4.99f),
        Product("spz_vip09_a", "VIP 9",             SeasonVip,    4.99f),
        Product("spz_vip10_a", "VIP 10",            SeasonVip,    4.99f),
        Product("spz_vip11_a", "VIP 11",            SeasonVip,    4.99f),
        Product("spz_vip12_a", "VIP 12",            SeasonVip,    4.99f),
        Product("spz_vip13_a", "VIP 13",            SeasonVip,    4.99f),
        Product("spz_vip14_a", "VIP 14",            SeasonVip,    4.99f),
        Product("spz_vip15_a", "VIP 15",            SeasonVip,    4.99f),
        Product("spz_sp01_a",  "Special Pack 1",    SpecialPack,  4.99f),
        Product("spz_sp02_b",  "Special Pack 2",    SpecialPack,  9.99f),
        Product("spz_sp03_a",  "Special Pack 3",    SpecialPack,  4.99f),
        Product("spz_sp04_a",  "Special Pack 4",    SpecialPack,  4.99f),
        Product("spz_ab01_a",  "Ad Block Weekly",   AdBlock,      0.99f),
        Product("spz_ab02_a",  "Ad Block Infinity", AdBlock,      5.99f),
    };
    // clang-format on
    return rows;
}

} // namespace Quandrel::Games::Vtx
