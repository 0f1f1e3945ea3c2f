/*
 * Moves special packs between two lists: Actives for offers that are running and History for those
 * that expired or were bought. An id found in History is not started again, whether as a local or
 * as the global offer. Expiry is checked in StartNewSession and not by a timer; local offers are
 * started separately, through TryStartLocalOffer. Changes to Actives go through AddOrReplace and
 * TryRemove, which call Dirty().
 */
#include "Domain/Economy/Offers.h"

#include "Domain.Static/Repos/Lookup.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Logging/TryOrLog.h"
#include "Quandrel.Core/Time/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx {

// globalId is read through `this->config` because the parameter of the same name has already been
// moved from.
Offers::Offers(Ref<IDomainConfig> config, Ref<ILocalOfferRepo> localOfferRepo, Ref<ISpecialPackRepo> specialPackRepo,
               OffersState state)
    : config(std::move(config)),
      localOfferRepo(std::move(localOfferRepo)),
      specialPackRepo(std::move(specialPackRepo)),
      globalId(this->config->GlobalOffer().SpecialPackId),
      state(std::move(state)) {}

std::optional<ActiveOffer> Offers::TryGet(SpecialPackType id) const {
    const ActiveOffer* offer = Lookup::Find(state.Actives, &ActiveOffer::Id, id);
    return offer ? std::optional(*offer) : std::nullopt;
}

void Offers::StartNewSession() {
    TryOrLog("Unable to Offers.StartNewSession.", [&] {
        const DateTime now = UtcClock::Now();
        const auto isOver = [&](const ActiveOffer& offer) { return offer.EndTime < now; };
        // Select returns a list of its own, so Expire can erase from Actives during the loop. An
        // offer that ends exactly now is still kept.
        for (const ActiveOffer& offer : Lookup::Select(state.Actives, isOver)) {
            Expire(offer.Id);
        }
        UpdateGlobalOffer(now);
    });
}

bool Offers::TryStartLocalOffer(int level) {
    const auto unlocked = Lookup::Select(
        *localOfferRepo, [&](const LocalOffer& offer) { return offer.LevelUnlock <= level && !HasEnded(offer.Id); });
    if (unlocked.empty()) {
        return false;
    }

    // The lowest unlock level goes first. With offers at levels 3, 5 and 8, a player at level 6
    // whose level 3 offer has ended gets the one for level 5.
    const LocalOffer next = std::ranges::min(unlocked, {}, &LocalOffer::LevelUnlock);
    if (!TryGet(next.Id)) {
        const DateTime now = UtcClock::Now();
        AddOrReplace({.EndTime = now + next.Duration, .Id = next.Id, .StartTime = now});
    }
    return true;
}

void Offers::Purchase(std::string_view productId) {
    const SpecialPack* pack = specialPackRepo->TryGetByProductId(productId);
    if (!pack) {
        QdLog::Error(fmt::format("Unable to find SpecialPack for product '{}'.", productId));
        return;
    }

    const auto offer = TryRemove(pack->Type);
    if (!offer) {
        QdLog::Error(fmt::format("Unable to find ActiveOffer for product '{}'.", productId));
        return;
    }
    // The history records the time of purchase here, whereas an expired offer keeps its planned
    // end. TryRemove has already called Dirty().
    state.History.push_back(OfferHistory::Create_ForPurchase(*offer, UtcClock::Now()));
}

void Offers::UpdateGlobalOffer(DateTime now) {
    const GlobalOfferConfig global = config->GlobalOffer();
    if (!global.IsLive) {
        Expire(globalId);
    } else if (!global.IsEnabled) {
        TryRemove(globalId);
    } else if (global.EndTime >= now && !HasEnded(globalId)) {
        const auto running = TryGetGlobalOffer();
        // The end time follows the configuration at each session, while a running offer keeps its
        // first start time.
        AddOrReplace({.EndTime = global.EndTime, .Id = globalId, .StartTime = running ? running->StartTime : now});
    }
}

void Offers::Expire(SpecialPackType id) {
    if (const auto offer = TryRemove(id)) {
        state.History.push_back(OfferHistory::Create_ForNoPurchase(*offer));
    }
}

void Offers::AddOrReplace(const ActiveOffer& offer) {
    Dirty();
    if (ActiveOffer* running = Lookup::Find(state.Actives, &ActiveOffer::Id, offer.Id)) {
        *running = offer;
    } else {
        state.Actives.push_back(offer);
    }
}

std::optional<ActiveOffer> Offers::TryRemove(SpecialPackType id) {
    const auto offer = TryGet(id);
    if (offer) {
        Dirty();
        std::erase(state.Actives, *offer);
    }
    return offer;
}

bool Offers::HasEnded(SpecialPackType id) const {
    return Lookup::Find(state.History, &OfferHistory::Id, id) != nullptr;
}

} // namespace Quandrel::Games::Vtx
