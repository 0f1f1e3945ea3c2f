/*
 * Holds the data that the shop is drawn from, as plain values, and the builder that fills them in.
 * Packs sold for gems carry an integer price, while gem packs and offers are sold as store
 * products and carry optional money. An offer is one of two kinds in a variant, and code that
 * handles offers branches on the kind it finds.
 */
#pragma once

#include "Domain.Static/Models/CurrencyPacks.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/ProfileTrayModel.h"
#include "Presentation/Models/TokenDoublerModel.h"
#include "Presentation/Models/WinStreakModels.h"
#include "Presentation/Screens/Shop/ShopSection.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Games.Core/Commerce/Money.h"

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::Shop {

/// Coins or credits that are sold for gems.
template <class PackType>
struct ExchangePackModel {
    // What the player gets in total, taken from the pack's `Total`.
    int Amount = 0;
    int Free = 0;  ///< Percent.
    int Price = 0; ///< Gems.
    PackType Type{};
};

using CoinPackModel = ExchangePackModel<CoinPackType>;
using CreditPackModel = ExchangePackModel<CreditPackType>;

struct GemPackModel {
    int Amount = 0;
    int Free = 0; ///< Gems.
    // May be empty, so code that shows it has to deal with a missing price.
    std::optional<Money> Price;
    std::string ProductId;
    GemPackType Type{};
};

struct PowerPackModel {
    int Price = 0; ///< Gems.
    PowerPackType Type{};
};

struct PowerPacksModel {
    bool IsLocked = false;
    std::array<PowerPackModel, 3> PowerPacks;
    // Filled in whether or not the section is locked.
    int UnlocksAtLevel = 0;
    // Empty while the power packs are locked.
    std::optional<WinStreakBadgeModel> WinStreak;
};

/// The welcome pack or the star pack.
struct SimpleOfferModel {
    SpecialPackType PackId{};
    std::optional<Money> Price;
};

/// A timed offer that is made to all players at once.
struct GlobalOfferModel {
    SpecialPackType PackId{};
    std::optional<Money> Price;
    int Coins = 0;
    int Doublers = 0;
    DateTime EndTime;
    int Gems = 0;
};

using OfferModel = std::variant<SimpleOfferModel, GlobalOfferModel>;

/// What is on sale, and what the player has, when the shop opens.
struct ShopModel {
    // Shrinks while the shop is open, as bought offers are removed. When it is empty the shop has
    // no offers section.
    std::vector<OfferModel> Offers;
    std::array<CoinPackModel, 3> CoinPacks;
    std::array<CreditPackModel, 3> CreditPacks;
    // The credits; `HardCcy` is the gems and `SoftCcy` the coins.
    int FirmCcy = 0;
    std::array<GemPackModel, 6> GemPacks;
    int HardCcy = 0;
    PowerPacksModel PowerPacks;
    ProfileTrayModel ProfileTray;
    // Has no effect when `HighlightPowerPacks` is set and the power packs are unlocked: the shop
    // then rolls to them.
    ShopSection ScrollToSection = ShopSection::Top;
    int SoftCcy = 0;
    TokenDoublerModel TokenDoubler;
    bool HighlightPowerPacks = false;

    void RemoveGlobalOffer();
    void RemoveOffer(SpecialPackType packId);
};

/// Its two settings hold for every later `Build`.
class ShopModelBuilder final : public ModelBuilder {
public:
    ShopModel Build() const;

    ShopModelBuilder& HighlightPowerPacks();
    ShopModelBuilder& ScrollTo(ShopSection section);

private:
    std::vector<OfferModel> BuildOffers() const;
    GemPackModel BuildGemPack(GemPackType type) const;
    PowerPacksModel BuildPowerPacks() const;
    std::optional<Money> PriceOf(const std::string& productId) const;

    bool highlightPowerPacks = false;
    ShopSection scrollToSection = ShopSection::Top;
};

using IShopModelBuilder = ShopModelBuilder;

} // namespace Quandrel::Games::Vtx::Screens::Shop
