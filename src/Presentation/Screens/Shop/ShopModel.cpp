/*
 * Gathers what the shop shows: static repos give the amounts and prices, the profile gives the
 * balances, and use cases tell which offers run and whether power packs are open. The builder's
 * setters store a setting and return the builder, so they can be chained ahead of `Build`, which
 * is const and makes a new model at each call. After that, the code here changes a model just by
 * taking offers out of it.
 */
#include "Presentation/Screens/Shop/ShopModel.h"

#include "Application/UseCases/PowerPacks.h"
#include "Application/UseCases/StoreOffers.h"
#include "Domain.Static/Repos/InAppProductRepo.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Logging/TryOrLog.h"

namespace Quandrel::Games::Vtx::Screens::Shop {

namespace {

// Serves coins and credits alike. The result keeps the order of `types`, so the caller's list
// decides the order of the packs in the model.
template <class PackType>
std::array<ExchangePackModel<PackType>, 3> BuildExchangePacks(const GoodsRepo<ExchangePack<PackType>>& repo,
                                                              const std::array<PackType, 3>& types) {
    const auto build = [&repo](PackType type) -> ExchangePackModel<PackType> {
        const auto& pack = repo.Item(type);
        return {.Amount = pack.Total, .Free = pack.FreePct, .Price = pack.Price.Amount, .Type = type};
    };
    return {build(types[0]), build(types[1]), build(types[2])};
}

} // namespace

// Goes by the kind of offer and not by its id, so several global offers would go at once. Without
// one, the list stays as it is.
void ShopModel::RemoveGlobalOffer() {
    std::erase_if(Offers, [](const OfferModel& offer) { return std::holds_alternative<GlobalOfferModel>(offer); });
}

// The generic visitor reads `PackId` from whichever kind the offer holds, so a new alternative of
// `OfferModel` needs that member too. An id that is not listed changes nothing.
void ShopModel::RemoveOffer(SpecialPackType packId) {
    std::erase_if(Offers, [packId](const OfferModel& offer) {
        return std::visit([packId](const auto& kind) { return kind.PackId == packId; }, offer);
    });
}

ShopModelBuilder& ShopModelBuilder::HighlightPowerPacks() {
    highlightPowerPacks = true;
    return *this;
}

ShopModelBuilder& ShopModelBuilder::ScrollTo(ShopSection section) {
    scrollToSection = section;
    return *this;
}

ShopModel ShopModelBuilder::Build() const {
    using enum CoinPackType;
    using enum CreditPackType;
    using enum GemPackType;
    const auto profile = Profile();

    // The initialisers must follow the order in which `ShopModel` declares its fields. The offers
    // alone are built under `TryOrLog`; an exception from the packs or the profile leaves `Build`,
    // and no model is made.
    return {
        .Offers = TryOrLog("Unable to build Shop Offers.", [this] { return BuildOffers(); }),
        .CoinPacks = BuildExchangePacks(*Resolve<CoinPackRepo>(), {CP01, CP02, CP03}),
        .CreditPacks = BuildExchangePacks(*Resolve<CreditPackRepo>(), {XP01, XP02, XP03}),
        .FirmCcy = profile->Wallet().Firm().Amount,
        .GemPacks = {BuildGemPack(GP01), BuildGemPack(GP02), BuildGemPack(GP03), BuildGemPack(GP04), BuildGemPack(GP05),
                     BuildGemPack(GP06)},
        .HardCcy = profile->Wallet().Hard().Amount,
        .PowerPacks = BuildPowerPacks(),
        .ProfileTray = {.Name = profile->Name(), .AvatarId = profile->SelectedAvatar(), .LegendStatus = profile->LegendStatus()},
        .ScrollToSection = scrollToSection,
        .SoftCcy = profile->Wallet().Soft().Amount,
        .TokenDoubler = {.DoublerCount = profile->SeasonTokenDoublerCount(),
                         .PassEndTime = profile->SeasonTokenDoublerPassEndTime()},
        .HighlightPowerPacks = highlightPowerPacks};
}

std::vector<OfferModel> ShopModelBuilder::BuildOffers() const {
    const auto packs = Resolve<SpecialPackRepo>();
    std::vector<OfferModel> offers;

    for (const ActiveOffer& offer : Use<AppRequestsActiveOffers>()->Execute()) {
        switch (offer.Id) {
        case SpecialPacks::Welcome:
        case SpecialPacks::StarPack:
            offers.emplace_back(SimpleOfferModel{.PackId = offer.Id, .Price = PriceOf(packs->Item(offer.Id).ProductId)});
            break;
        case SpecialPacks::Halloween:
        case SpecialPacks::Winter: {
            const SpecialPack& pack = packs->Item(offer.Id);
            offers.emplace_back(GlobalOfferModel{.PackId = offer.Id,
                                                 .Price = PriceOf(pack.ProductId),
                                                 .Coins = pack.SoftCcy.Amount,
                                                 .Doublers = pack.TokenDoublers,
                                                 .EndTime = offer.EndTime,
                                                 .Gems = pack.HardCcy.Amount});
            break;
        }
        // An id without a case is logged and left out, and the loop goes on to the next offer. A
        // new special pack needs a case above before it can show.
        default: QdLog::Error("Unrecognised SpecialPackType.", {Arg::Enum("special_pack_type", offer.Id)});
        }
    }
    return offers;
}

// `Free` is a number of gems here, where the exchange packs take a percentage. The product id goes
// along because the purchase is made with it.
GemPackModel ShopModelBuilder::BuildGemPack(GemPackType type) const {
    const GemPack& pack = Resolve<GemPackRepo>()->Item(type);
    return {.Amount = pack.Total,
            .Free = pack.FreeCount,
            .Price = PriceOf(pack.ProductId),
            .ProductId = pack.ProductId,
            .Type = type};
}

PowerPacksModel ShopModelBuilder::BuildPowerPacks() const {
    const auto rule = Use<CanUserPurchasePowerPacks>();
    // One answer decides both the lock and the badge, so a locked section carries no win streak.
    // An open one may lack it too, since the badge's builder can give nothing.
    const bool isOpen = rule->Execute();
    const auto build = [this](PowerPackType type) -> PowerPackModel {
        return {.Price = Resolve<PowerPackRepo>()->Item(type).Price.Amount, .Type = type};
    };

    return {.IsLocked = !isOpen,
            .PowerPacks = {build(PowerPackType::PP01), build(PowerPackType::PP02), build(PowerPackType::PP03)},
            .UnlocksAtLevel = rule->UnlocksAtLevel(),
            .WinStreak = isOpen ? Resolve<WinStreakBadgeModelBuilder>()->Build() : std::nullopt};
}

std::optional<Money> ShopModelBuilder::PriceOf(const std::string& productId) const {
    return Resolve<InAppProductRepo>()->Item(productId).Price;
}

} // namespace Quandrel::Games::Vtx::Screens::Shop
