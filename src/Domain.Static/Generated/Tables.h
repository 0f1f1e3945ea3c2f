/*
 * Declares one accessor struct per design table, with the same static All() returning a read-only
 * span over the rows. The row types are mostly forward declarations, which keeps their models out
 * of the files that include this header. Code that reads a row, or even iterates over a span, must
 * include the model's own header as well, because a span needs the complete element type for that.
 */
#pragma once

#include "Domain.Static/Models/CurrencyPacks.h"

#include <span>

namespace Quandrel::Games::Vtx {

struct Achievement;
struct AdBlock;
struct AdPlacementConfig;
struct Avatar;
// Both challenge types are defined in Challenge.h.
struct Challenge_Daily;
struct Challenge_Season;
struct Character;
struct InAppProduct;
struct Level;
// Defined in SpecialPack.h, next to SpecialPack.
struct LocalOffer;
struct PowerLevel;
struct PowerPack;
struct Rank;
struct SeasonVip;
struct Skin;
struct SpecialPack;
struct TokenDoublerPack;
struct TokenDoublerPass;

// The design tables. Each is built on first use, keeps the designers' row order and lives as long as the process.

struct AchievementData {
    static std::span<const Achievement> All();
};

struct AdBlocksData {
    static std::span<const AdBlock> All();
};

struct AdPlacementConfigData {
    static std::span<const AdPlacementConfig> All();
};

struct AvatarData {
    static std::span<const Avatar> All();
};

struct ChallengeData_Daily {
    static std::span<const Challenge_Daily> All();
};

struct ChallengeData_Season {
    static std::span<const Challenge_Season> All();
};

struct CharacterData {
    static std::span<const Character> All();
};

// CoinPack and CreditPack are aliases of template instantiations, which can't be forward declared
// as structs; hence the include of CurrencyPacks.h.
struct CoinPacksData {
    static std::span<const CoinPack> All();
};

struct CreditPacksData {
    static std::span<const CreditPack> All();
};

struct GemPacksData {
    static std::span<const GemPack> All();
};

struct InAppProductsData {
    static std::span<const InAppProduct> All();
};

struct LevelData {
    static std::span<const Level> All();
};

struct LocalOffers {
    static std::span<const LocalOffer> All();
};

struct PowerLevelData {
    static std::span<const PowerLevel> All();
};

struct PowerPacksData {
    static std::span<const PowerPack> All();
};

struct RankData {
    static std::span<const Rank> All();
};

struct SeasonVipsData {
    static std::span<const SeasonVip> All();
};

struct SkinsData {
    static std::span<const Skin> All();
};

struct SpecialPacksData {
    static std::span<const SpecialPack> All();
};

struct TokenDoublerPacksData {
    static std::span<const TokenDoublerPack> All();
};

struct TokenDoublerPassData {
    static std::span<const TokenDoublerPass> All();
};

} // namespace Quandrel::Games::Vtx
