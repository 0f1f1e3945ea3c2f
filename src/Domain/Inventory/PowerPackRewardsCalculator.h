/*
 * Declares the calculator that turns a pack definition and the player's characters into a set of
 * rewards. Its three settings are fixed at construction and its methods are const, so one instance
 * can serve any number of packs; the randomness comes from elsewhere.
 */
#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain/Inventory/InventoryCharacter.h"
#include "Domain/Inventory/PowerPackRewards.h"
#include "Quandrel.Core/Lifetime/Object.h"

#include <span>
#include <vector>

namespace Quandrel::Games::Vtx {

/// Draws the contents of power packs; it grants nothing itself.
class PowerPackRewardsCalculator : public virtual Object {
public:
    PowerPackRewardsCalculator(int powerPointsPerCharacter, int maxPowerLevelPointsThreshold, float maxedCharProbabilityMult);

    // Throws `std::invalid_argument` when `availableChars` is empty. The win streak points are
    // added once per portion, not once per character.
    PowerPackRewards Calculate(const PowerPack& powerPack, std::span<const InventoryCharacter> availableChars,
                               int winStreakPointsPerChar) const;

    /// The fixed contents of a player's very first pack.
    static PowerPackRewards Onboarding_FirstPack(std::span<const InventoryCharacter> availableChars);

private:
    std::vector<PowerPointReward> GetPowerPointRewards(const PowerPack& powerPack, std::span<const InventoryCharacter> characters,
                                                       int winStreakPointsPerCharacter) const;
    std::vector<CharacterId> DrawPortions(const PowerPack& powerPack, std::span<const InventoryCharacter> characters) const;
    float WeightOf(const InventoryCharacter& character, PowerPackType type) const;

    // Granted for each portion, so a character drawn twice gets double.
    int powerPointsPerCharacter;
    int maxPowerLevelPointsThreshold;
    // Scales the draw weight of characters at or above the threshold; 1 would leave them as likely
    // as the rest.
    float maxedCharProbabilityMult;
};

using IPowerPackRewardsCalculator = PowerPackRewardsCalculator;

} // namespace Quandrel::Games::Vtx
