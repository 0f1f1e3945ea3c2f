#pragma once

#include "Domain.Static/Models/SpecialPack.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/DomainConfig.h"
#include "Domain/ModelBase.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx {

/// A special pack that is on offer now.
struct ActiveOffer {
    DateTime EndTime;
    SpecialPackType Id = SpecialPackType::None;
    DateTime StartTime;

    bool operator==(const ActiveOffer&) const = default;
};

using IReadonlyActiveOffer = ActiveOffer;

/// An offer that has ended; it is never made again.
struct OfferHistory {
    DateTime EndTime;
    SpecialPackType Id = SpecialPackType::None;
    bool Purchased = false;

    static OfferHistory Create_ForNoPurchase(const ActiveOffer& offer) { return {offer.EndTime, offer.Id, false}; }
    static OfferHistory Create_ForPurchase(const ActiveOffer& offer, DateTime time) { return {time, offer.Id, true}; }

    bool operator==(const OfferHistory&) const = default;
};

struct OffersState {
    std::vector<ActiveOffer> Actives;
    std::vector<OfferHistory> History;

    bool operator==(const OffersState&) const = default;
};

/// Decides which special packs are on offer: local ones by the player's level, the global one by configuration.
class Offers : public ModelBase {
public:
    Offers(Ref<IDomainConfig> config, Ref<ILocalOfferRepo> localOfferRepo, Ref<ISpecialPackRepo> specialPackRepo,
           OffersState state);

    const OffersState& State() const { return state; }
    const std::vector<ActiveOffer>& Actives() const { return state.Actives; }
    std::optional<ActiveOffer> TryGet(SpecialPackType id) const;
    std::optional<ActiveOffer> TryGetGlobalOffer() const { return TryGet(globalId); }

    void StartNewSession();

    /// Local offers run one after another. True while one that the level has unlocked is running.
    bool TryStartLocalOffer(int level);

    void Purchase(std::string_view productId);

private:
    void UpdateGlobalOffer(DateTime now);
    void Expire(SpecialPackType id);
    void AddOrReplace(const ActiveOffer& offer);
    std::optional<ActiveOffer> TryRemove(SpecialPackType id);
    bool HasEnded(SpecialPackType id) const;

    Ref<IDomainConfig> config;
    Ref<ILocalOfferRepo> localOfferRepo;
    Ref<ISpecialPackRepo> specialPackRepo;
    SpecialPackType globalId;
    OffersState state;
};

} // namespace Quandrel::Games::Vtx
