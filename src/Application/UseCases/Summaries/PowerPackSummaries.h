#pragma once

#include "Application/UseCases/Summaries/WinStreakSummaries.h"
#include "Core/Currency.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain/Inventory/InventoryCharacter.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

/// One character's share of an opened pack.
struct CharacterReward {
    /// As it is after the opening.
    InventoryCharacter Character;
    int Occurrences = 0;
    int StandardPowerPointsReward = 0;
    int WinStreakPowerPointsReward = 0;

    int TotalPowerPointsReward() const { return StandardPowerPointsReward + WinStreakPowerPointsReward; }
};

/// What the opening screen shows of a power pack, wherever it came from.
struct UserOpensPowerPackSummary {
    std::vector<CharacterReward> CharacterRewards;
    FirmCcy FirmCcyBalance_New;
    FirmCcy FirmCcyReward;
    HardCcy HardCcyBalance_New;
    HardCcy HardCcyReward;
    Vtx::PowerPackType PowerPackType{};
    SoftCcy SoftCcyBalance_New;
    SoftCcy SoftCcyReward;
    std::optional<WinStreakRewardStatus> WinStreak;

    FirmCcy FirmCcyBalance_Old() const { return FirmCcyBalance_New - FirmCcyReward; }
    HardCcy HardCcyBalance_Old() const { return HardCcyBalance_New - HardCcyReward; }
    SoftCcy SoftCcyBalance_Old() const { return SoftCcyBalance_New - SoftCcyReward; }
};

using IUserOpensPowerPackSummary = UserOpensPowerPackSummary;
using UserPurchasesPowerPackSummary = UserOpensPowerPackSummary;

struct UserCollectsSeasonRewardSummary_PowerPack : UserOpensPowerPackSummary {
    bool IsOnboardingPowerPack = false;
};

/// The chance, from 0 to 1, that a portion of a pack goes to a character of each rarity.
struct UserRequestsCharacterOddsForPowerPackSummary {
    float Common = 0;
    float Epic = 0;
    float Rare = 0;
};

} // namespace Quandrel::Games::Vtx
