/*
 * Gives each kind of shop goods its own repo over a generated table. The shared template finds
 * rows by type or store product id, and the derived classes supply the table and the name shown in
 * errors. Some add shortcuts for particular types, which go through the same lookup and throw if
 * the table lacks the row. The local offers take no part in this and are only listed.
 */
#pragma once

#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/AdBlock.h"
#include "Domain.Static/Models/CurrencyPacks.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/SeasonVip.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Domain.Static/Models/TokenDoublers.h"
#include "Domain.Static/Repos/Lookup.h"
#include "Domain.Static/Repos/Repo.h"

#include <span>
#include <string_view>

namespace Quandrel::Games::Vtx {

/// Looks up a table of goods by their type.
template <class Row>
class GoodsRepo : public Repo<Row> {
public:
    // The name is kept as a view, so its text must outlive the repo; the classes below pass string
    // literals, which do.
    GoodsRepo(std::span<const Row> rows, std::string_view recordName) : Repo<Row>(rows), recordName(recordName) {}

    // Throws std::invalid_argument, with the record name and type in the message, when no row
    // matches. The base depends on Row, so All() needs this-> to be found.
    const Row& Item(decltype(Row::Type) type) const { return Lookup::ByType(this->All(), recordName, type); }
    /// For goods that are sold in the platform's store.
    const Row* TryGetByProductId(std::string_view productId) const {
        // A template's member is compiled only when used, so rows without a ProductId, such as
        // TokenDoublerPack, can still use this class.
        return Lookup::Find(this->All(), &Row::ProductId, productId);
    }

private:
    std::string_view recordName;
};

class AdBlockRepo : public GoodsRepo<AdBlock> {
public:
    AdBlockRepo() : GoodsRepo(AdBlocksData::All(), "AdBlock") {}

    // Searches the table on each call, as nothing is cached.
    const AdBlock& Infinity() const { return Item(AdBlockTypeExtensions::Infinity); }
    const AdBlock& Weekly() const { return Item(AdBlockTypeExtensions::Weekly); }
};

class CoinPackRepo : public GoodsRepo<CoinPack> {
public:
    CoinPackRepo() : GoodsRepo(CoinPacksData::All(), "CoinPack") {}
};

class CreditPackRepo : public GoodsRepo<CreditPack> {
public:
    CreditPackRepo() : GoodsRepo(CreditPacksData::All(), "CreditPack") {}
};

class GemPackRepo : public GoodsRepo<GemPack> {
public:
    GemPackRepo() : GoodsRepo(GemPacksData::All(), "GemPack") {}
};

class PowerPackRepo : public GoodsRepo<PowerPack> {
public:
    PowerPackRepo() : GoodsRepo(PowerPacksData::All(), "PowerPack") {}
};

class SeasonVipRepo : public GoodsRepo<SeasonVip> {
public:
    SeasonVipRepo() : GoodsRepo(SeasonVipsData::All(), "SeasonVip") {}

    // Hides the inherited Item, so on a SeasonVipRepo the argument is a season number and not a
    // type. The first row for that season wins, and a season without one throws
    // std::invalid_argument.
    const SeasonVip& Item(int seasonNum) const {
        const SeasonVip* vip = Lookup::Find(All(), &SeasonVip::SeasonNum, seasonNum);
        return Lookup::Require(vip, "No SeasonVip exists for season number {}.", seasonNum);
    }
};

class SpecialPackRepo : public GoodsRepo<SpecialPack> {
public:
    SpecialPackRepo() : GoodsRepo(SpecialPacksData::All(), "SpecialPack") {}

    const SpecialPack& WelcomePack() const { return Item(SpecialPacks::Welcome); }
};

// Derives from Repo directly, so offers can be walked in table order but not looked up by type.
class LocalOfferRepo : public Repo<LocalOffer> {
public:
    explicit LocalOfferRepo(std::span<const LocalOffer> rows = LocalOffers::All()) : Repo(rows) {}
};

class TokenDoublerPackRepo : public GoodsRepo<TokenDoublerPack> {
public:
    TokenDoublerPackRepo() : GoodsRepo(TokenDoublerPacksData::All(), "TokenDoublerPack") {}

    const TokenDoublerPack& DailyPack() const { return Item(TokenDoublerExtensions::DailyPackType); }
};

class TokenDoublerPassRepo : public GoodsRepo<TokenDoublerPass> {
public:
    TokenDoublerPassRepo() : GoodsRepo(TokenDoublerPassData::All(), "TokenDoublerPass") {}

    const TokenDoublerPass& DailyPass() const { return Item(TokenDoublerExtensions::DailyPassType); }
    // Shares its table with the daily pass; only the type tells the two rows apart.
    const TokenDoublerPass& FreePass() const { return Item(TokenDoublerExtensions::FreePassType); }
};

using IAdBlockRepo = AdBlockRepo;
using ICoinPackRepo = CoinPackRepo;
using ICreditPackRepo = CreditPackRepo;
using IGemPackRepo = GemPackRepo;
using ILocalOfferRepo = LocalOfferRepo;
using IPowerPackRepo = PowerPackRepo;
using ISeasonVipRepo = SeasonVipRepo;
using ISpecialPackRepo = SpecialPackRepo;
using ITokenDoublerPackRepo = TokenDoublerPackRepo;
using ITokenDoublerPassRepo = TokenDoublerPassRepo;

} // namespace Quandrel::Games::Vtx
