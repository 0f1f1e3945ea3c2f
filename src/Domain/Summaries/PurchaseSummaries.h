/*
 * Reports what a purchase or paid upgrade changed, as plain data. Some results give a balance
 * before and after, others only the price, so a reader cannot expect a balance in each.
 */
#pragma once

#include "Core/Currency.h"
#include "Core/UpdatedField.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Domain.Static/Models/PowerLevel.h"
#include "Domain.Static/Models/Season.h"
#include "Domain/Challenges/ActiveChallenge.h"
#include "Domain/Inventory/InventoryCharacter.h"
#include "Domain/Summaries/RewardSummaries.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

struct PurchaseAdBlockSummary {
    UpdatedField<Vtx::SpendProfile> SpendProfile;
};

struct PurchaseAvatarSummary {
    UpdatedField<FirmCcy> FirmCcyBalance;
};

struct PurchaseCoinPackSummary {
    UpdatedField<HardCcy> HardCcyBalance;
    UpdatedField<SoftCcy> SoftCcyBalance;
};

struct PurchaseCreditPackSummary {
    UpdatedField<HardCcy> HardCcyBalance;
    UpdatedField<FirmCcy> FirmCcyBalance;
};

struct PurchaseGemPackSummary {
    UpdatedField<HardCcy> HardCcyBalance;
    UpdatedField<Vtx::SpendProfile> SpendProfile;
};

using PurchasePowerPackSummary = OpenedPowerPackSummary;

struct PurchaseSeasonVipSummary {
    // In UserSeason::PurchaseVipStatus the list of this name holds the tiers already reached,
    // whose premium rewards the purchase has just made pending.
    std::vector<SeasonTier> CollectablePremiumRewardTiers;
    int SeasonNum = 0;
    UpdatedField<Vtx::SpendProfile> SpendProfile;
};

/// The balances leave out what the included power pack paid.
struct PurchaseSpecialPackSummary {
    using PowerPackSummary = OpenedPowerPackSummary;

    Vtx::AvatarId AvatarId{};
    UpdatedField<FirmCcy> FirmCcyBalance;
    UpdatedField<HardCcy> HardCcyBalance;
    // Absent when there is no opened pack to report. If present, its own currency updates have to
    // be read as well to arrive at the final balances.
    std::optional<PowerPackSummary> PowerPack;
    UpdatedField<SoftCcy> SoftCcyBalance;
    UpdatedField<Vtx::SpendProfile> SpendProfile;
    UpdatedField<int> TokenDoublers;
};

struct PurchaseTokenDoublerPackSummary {
    UpdatedField<int> TokenDoublerCount;
};

using PurchaseTokenDoublerPassSummary = RewardTokenDoublerPassSummary;

struct PurchaseWinStreakShieldSummary {
    // A point in time, not a length, so the time left has to be worked out against the clock.
    DateTime EndTime;
    HardCcy Price;
};

struct UnlockChallengeSummary {
    HardCcy Cost;
    ActiveChallenge UnlockedChallenge;
};

struct UpgradeCharacterSummary {
    // Only the amount paid is given here, without the balance before or after.
    SoftCcy Cost;
    InventoryCharacter InvCharacter;
    UpdatedField<Vtx::PowerLevel> PowerLevel;
};

} // namespace Quandrel::Games::Vtx
