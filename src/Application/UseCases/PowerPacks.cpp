/*
 * Builds the summaries shown around power packs and decides whether the shop sells them. Receiving
 * a pack grants nothing here: the amounts won come from the pack, the new balances come from the
 * profile as it stands, and the opening is reported to analytics. The odds are worked out from the
 * characters in the player's inventory.
 */
#include "Application/UseCases/PowerPacks.h"

#include "Application/Config/VtxConfig.h"
#include "Application/UseCases/Summaries/WinStreakSummaries.h"
#include "Domain.Static/Models/Character.h"
#include "Domain/Economy/Wallet.h"
#include "Domain/Events/WinStreakActiveEvent.h"
#include "Domain/Events/WinStreakEvent.h"
#include "Domain/Inventory/Inventory.h"
#include "Domain/Inventory/InventoryCharacter.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Collections/Sequences.h"

#include <map>
#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

std::vector<CharacterReward> Create_CharacterRewards(const Inventory& inventory, const OpenedPowerPackSummary& pack) {
    return ToArrayOf(pack.PowerPoints, [&](const PowerPointsRewardSummary& points) {
        return CharacterReward{inventory.GetCharacterById(points.CharacterId), points.Occurrences,
                               points.StandardPowerPointsDelta, points.WinStreakPowerPointsDelta};
    });
}

std::optional<WinStreakRewardStatus> Create_WinStreak(const WinStreakEvent& event, const OpenedPowerPackSummary& pack) {
    // The empty test must come before front(). The first entry alone decides whether the pack
    // counts as having a win streak bonus.
    if (pack.PowerPoints.empty() || pack.PowerPoints.front().WinStreakPowerPointsDelta < 1 || event.CurrentBonus() < 1) {
        return std::nullopt;
    }
    // The dereference relies on a bonus of at least 1 meaning that an event is active, so the test
    // above has to stay ahead of it.
    const WinStreakActiveEvent& active = *event.TryGetActive();
    return WinStreakRewardStatus{event.CurrentBonus(), active.Progress, active.Level1.Target, active.Level2.Target,
                                 active.Level3.Target};
}

template <class Currency>
Currency Won(const std::optional<BalanceUpdateSummary<Currency>>& update) {
    // A pack without this currency has no update, which is shown as a reward of zero.
    return update ? update->Delta : Currency::Zero;
}

} // namespace

UserOpensPowerPackSummary UserReceivesPowerPack::Execute(PowerPackOpenSite site, const OpenedPowerPackSummary& pack) {
    const auto profile = Profile();
    const auto winStreak = Create_WinStreak(profile->WinStreakEvent(), pack);

    // Without a win streak the bonus stays empty, so analytics can tell that case from a bonus
    // with a value.
    const auto bonus = winStreak.transform([](const WinStreakRewardStatus& streak) { return streak.Bonus; });
    Analytics()->PowerPackOpen(site, pack, profile->Inventory().Characters(), bonus);

    return {
        .CharacterRewards = Create_CharacterRewards(profile->Inventory(), pack),
        .FirmCcyBalance_New = profile->Wallet().Firm(),
        .FirmCcyReward = Won(pack.FirmCcy),
        .HardCcyBalance_New = profile->Wallet().Hard(),
        .HardCcyReward = Won(pack.HardCcy),
        .PowerPackType = pack.PowerPackType,
        .SoftCcyBalance_New = profile->Wallet().Soft(),
        .SoftCcyReward = Won(pack.SoftCcy),
        .WinStreak = winStreak,
    };
}

UserRequestsCharacterOddsForPowerPackSummary UserRequestsCharacterOddsForPowerPack::Execute(PowerPackType powerPackType) {
    const auto profile = Profile();
    std::map<CharacterRarity, float> weights;
    float total = 0;
    for (const InventoryCharacter& character : profile->Inventory().Characters()) {
        const auto weight = static_cast<float>(character.Character().GetWeightFor(powerPackType));
        // A rarity seen for the first time starts at zero, because the map's operator[] creates
        // the entry.
        weights[character.Rarity()] += weight;
        total += weight;
    }
    // Common weights of 60 and 20, a Rare of 15 and an Epic of 5 total 100 and give 0.8, 0.15 and
    // 0.05. A rarity that the player has no character of comes out as 0.
    return {
        .Common = weights[CharacterRarity::Common] / total,
        .Epic = weights[CharacterRarity::Epic] / total,
        .Rare = weights[CharacterRarity::Rare] / total,
    };
}

int AppRequestsPowerPointsPerCharacter::Execute() {
    return Config()->PowerPoints().PowerPointsPerCharacter;
}

bool CanUserPurchasePowerPacks::Execute() {
    // A shop that has once been open stays open, even if the unlock level is raised.
    const auto profile = Profile();
    // Any one of the three is enough. If the unlock level goes from 5 to 8, a player at level 6
    // who has already bought a power pack keeps the shop.
    return profile->History().ShownPowerPackShopUnlockedHsa() || profile->PurchaseHistory().HasPurchasedPowerPack() ||
           profile->Level().Number >= UnlocksAtLevel();
}

int CanUserPurchasePowerPacks::UnlocksAtLevel() const {
    return Config()->Profile().PowerPackShopMinLevel;
}

} // namespace Quandrel::Games::Vtx
