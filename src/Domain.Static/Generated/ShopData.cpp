#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/AdBlock.h"
#include "Domain.Static/Models/CurrencyPacks.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/SeasonVip.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Domain.Static/Models/TokenDoublers.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <optional>
#include <span>

namespace Quandrel::Games::Vtx {

std::span<const CoinPack> CoinPacksData::All() {
    // clang-format off
    static const CoinPack rows[] = {
        // Coins before the bonus, bonus in percent, price, total, type
        { 1000,  0, HardCcy(25),   1000, CoinPackType::CP01},
        { 5000,  5, HardCcy(125),  5250, CoinPackType::CP02},
        {10000, 10, HardCcy(250), 11000, CoinPackType::CP03},
    };
    // clang-format on
    return rows;
}

std::span<const CreditPack> CreditPacksData::All() {
    // clang-format off
    static const CreditPack rows[] = {
        // Credits before the bonus, bonus in percent, price, total, type
        { 5000, 0, HardCcy(30),   5000, CreditPackType::XP01},
        {20000, 0, HardCcy(125), 20000, CreditPackType::XP02},
        {40000, 0, HardCcy(250), 40000, CreditPackType::XP03},
    };
    // clang-format on
    return rows;
}

std::span<const GemPack> GemPacksData::All() {
    // clang-format off
    static const GemPack rows[] = {
        // Gems before the bonus, bonus, product, total, type
        {  50,   0, "spz_gp01_a",   50, GemPackType::GP01},
        { 125,  10, "spz_gp02_a",  135, GemPackType::GP02},
        { 250,  25, "spz_gp03_a",  275, GemPackType::GP03},
        { 375,  55, "spz_gp04_a",  430, GemPackType::GP04},
        { 500, 100, "spz_gp05_a",  600, GemPackType::GP05},
        {1000, 300, "spz_gp06_a", 1300, GemPackType::GP06},
    };
    // clang-format on
    return rows;
}

std::span<const PowerPack> PowerPacksData::All() {
    using enum CurrencyType;
    using enum PowerPackType;

    // clang-format off
    static const PowerPack rows[] = {
        // Characters, credits, gems, price, coins, type
        {2, {0.5f, {160, 240, 375}, Firm}, {0.12f, {3, 4, 5}, Hard},  HardCcy(25), {1.0f, {50, 75, 150}, Soft}, PP01},
        {3, {0.5f, {175, 250, 425}, Firm}, {0.04f, {3, 5, 7}, Hard},  HardCcy(35), {1.0f, {50, 75, 150}, Soft}, PP02},
        {4, {0.5f, {180, 260, 440}, Firm}, {0.01f, {5, 7, 9}, Hard},  HardCcy(50), {1.0f, {50, 75, 150}, Soft}, PP03},
        {5, {0.5f, {190, 275, 480}, Firm}, {0.01f, {7, 9, 12}, Hard}, HardCcy(60), {1.0f, {50, 75, 150}, Soft}, PP04},
    };
    // clang-format on
    return rows;
}

std::span<const SeasonVip> SeasonVipsData::All() {
    using enum CharacterId;
    using enum SeasonVipType;

    // clang-format off
    static const SeasonVip rows[] = {
        // Featured character, product, season, type, value multiplier
        {Coach,   "spz_vip01_a",  1, SV01, 6},
        {Marva,   "spz_vip02_a",  2, SV02, 6},
        {Brody,   "spz_vip03_a",  3, SV03, 6},
        {Sherman, "spz_vip04_a",  4, SV04, 6},
        {Jiyu,    "spz_vip05_a",  5, SV05, 6},
        {Rune,    "spz_vip06_a",  6, SV06, 6},
        {Nana,    "spz_vip07_a",  7, SV07, 6},
        {Jatt,    "spz_vip08_a",  8, SV08, 6},
        {Kosmo,   "spz_vip09_a",  9, SV09, 6},
        {Romy,    "spz_vip10_a", 10, SV10, 6},
        {Cho,     "spz_vip11_a", 11, SV11, 6},
        {Jatt,    "spz_vip12_a", 12, SV12, 6},
        {Sherman, "spz_vip13_a", 13, SV13, 6},
        {Rune,    "spz_vip14_a", 14, SV14, 6},
        {Brody,   "spz_vip15_a", 15, SV15, 6},
    };
    // clang-format on
    return rows;
}

std::span<const SpecialPack> SpecialPacksData::All() {
    using enum AvatarId;
    using enum PowerPackType;
    using enum SpecialPackType;

    // clang-format off
    static const SpecialPack rows[] = {
        // Avatar, discount, credits, gems, power pack, product, coins, theme, token doublers, type
        {Flaming_Bat, 0.57f, FirmCcy(20000), HardCcy(0),   {},   "spz_sp01_a", SoftCcy(4000), "Welcome Pack", 200, SP01},
        {Star,        0.52f, FirmCcy(30000), HardCcy(250), PP04, "spz_sp02_b", SoftCcy(0),    "Star Pack",      0, SP02},
        {Halloween,   0.49f, FirmCcy(0),     HardCcy(150), {},   "spz_sp03_a", SoftCcy(2000), "Halloween",    100, SP03},
        {Winter,      0.49f, FirmCcy(0),     HardCcy(150), {},   "spz_sp04_a", SoftCcy(2000), "Winter",       100, SP04},
    };
    // clang-format on
    return rows;
}

std::span<const LocalOffer> LocalOffers::All() {
    // clang-format off
    static const LocalOffer rows[] = {
        // Duration, pack, player level
        {TimeSpan::FromDays(7), SpecialPackType::SP01,  3},
        {TimeSpan::FromDays(7), SpecialPackType::SP02, 29},
    };
    // clang-format on
    return rows;
}

std::span<const TokenDoublerPack> TokenDoublerPacksData::All() {
    // clang-format off
    static const TokenDoublerPack rows[] = {
        // Price, doublers, type
        {HardCcy(20), 100, TokenDoublerPackType::TD01},
    };
    // clang-format on
    return rows;
}

std::span<const TokenDoublerPass> TokenDoublerPassData::All() {
    // clang-format off
    static const TokenDoublerPass rows[] = {
        // Duration, price, type
        {TimeSpan::FromMinutes(25), SoftCcy(750), TokenDoublerPassType::TDP01},
        {TimeSpan::FromMinutes(15), std::nullopt, TokenDoublerPassType::TDP02},
    };
    // clang-format on
    return rows;
}

std::span<const AdBlock> AdBlocksData::All() {
    // clang-format off
    static const AdBlock rows[] = {
        // Name, product, type
        {"Weekly",   "spz_ab01_a", AdBlockType::AB01},
        {"Infinity", "spz_ab02_a", AdBlockType::AB02},
    };
    // clang-format on
    return rows;
}

} // namespace Quandrel::Games::Vtx
