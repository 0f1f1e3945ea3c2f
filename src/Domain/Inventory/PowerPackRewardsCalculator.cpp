/*
 * Draws a pack in two independent parts: power points, dealt out in portions to characters, and
 * currencies, each won or missed by chance. Portions are first drawn as a plain list of ids, in
 * which an id may recur, and then merged into one reward per character. Characters are only read,
 * so whoever receives the result has to apply it.
 */
#include "Domain/Inventory/PowerPackRewardsCalculator.h"

#include "Core/Currency.h"
#include "Domain.Static/Repos/Lookup.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Random/QdRandom.h"
#include "Quandrel.Core/Random/WeightedList.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace Quandrel::Games::Vtx {

namespace {

// Chance decides first whether the currency is won at all; only then is one of the pack's amounts
// picked.
template <class TCcy>
std::optional<TCcy> DrawCurrency(const PowerPack::CcyPack& pack) {
    if (!QdRandom::Bool(pack.Probability)) {
        return std::nullopt;
    }
    return TCcy{PickRandom(pack.Rewards)};
}

} // namespace

PowerPackRewardsCalculator::PowerPackRewardsCalculator(int powerPointsPerCharacter, int maxPowerLevelPointsThreshold,
                                                       float maxedCharProbabilityMult)
    : powerPointsPerCharacter(powerPointsPerCharacter),
      maxPowerLevelPointsThreshold(maxPowerLevelPointsThreshold),
      maxedCharProbabilityMult(maxedCharProbabilityMult) {}

PowerPackRewards PowerPackRewardsCalculator::Calculate(const PowerPack& powerPack,
                                                       std::span<const InventoryCharacter> availableChars,
                                                       int winStreakPointsPerChar) const {
    // Points come first because an empty character list throws there, before any currency is
    // drawn.
    PowerPackRewards rewards{.PowerPoints = GetPowerPointRewards(powerPack, availableChars, winStreakPointsPerChar)};
    rewards.HardCcy = DrawCurrency<HardCcy>(powerPack.HardReward);
    rewards.SoftCcy = DrawCurrency<SoftCcy>(powerPack.SoftReward);

    // A pack holds two currencies at most.
    if (!rewards.HardCcy || !rewards.SoftCcy) {
        // This draw has to follow the other two, since it happens only when at least one of them
        // missed.
        rewards.FirmCcy = DrawCurrency<FirmCcy>(powerPack.FirmReward);
    }
    return rewards;
}

// Nothing here is random or read from the configuration. The first two characters in the given
// order get 10 and 5 points, which is 5 per occurrence; with one character the second share is
// dropped, and with none only the currencies remain.
PowerPackRewards PowerPackRewardsCalculator::Onboarding_FirstPack(std::span<const InventoryCharacter> availableChars) {
    PowerPackRewards rewards{.HardCcy = HardCcy{7}, .SoftCcy = SoftCcy{100}};
    if (!availableChars.empty()) {
        rewards.PowerPoints.push_back({.CharacterId = availableChars[0].Id(), .Occurrences = 2, .StandardPowerPoints = 10});
    }
    if (availableChars.size() > 1) {
        rewards.PowerPoints.push_back({.CharacterId = availableChars[1].Id(), .Occurrences = 1, .StandardPowerPoints = 5});
    }
    return rewards;
}

std::vector<PowerPointReward> PowerPackRewardsCalculator::GetPowerPointRewards(const PowerPack& powerPack,
                                                                               std::span<const InventoryCharacter> characters,
                                                                               int winStreakPointsPerCharacter) const {
    // Without characters the refill in `DrawPortions` would add no candidates, leaving nothing to
    // take for a pack that has portions.
    if (characters.empty()) {
        throw std::invalid_argument("Unable to calculate power point rewards with empty character array.");
    }

    std::vector<PowerPointReward> rewards;
    // Portions A, B, A at 5 standard and 2 win streak points give A two occurrences with 10 and 4,
    // and B one with 5 and 2. Rewards keep the order of first appearance. The pointer is looked up
    // anew each time, as `emplace_back` may move the elements.
    for (const CharacterId id : DrawPortions(powerPack, characters)) {
        PowerPointReward* reward = Lookup::Find(rewards, &PowerPointReward::CharacterId, id);
        if (!reward) {
            reward = &rewards.emplace_back(PowerPointReward{.CharacterId = id});
        }
        ++reward->Occurrences;
        reward->StandardPowerPoints += powerPointsPerCharacter;
        reward->WinStreakPowerPoints += winStreakPointsPerCharacter;
    }
    return rewards;
}

std::vector<CharacterId> PowerPackRewardsCalculator::DrawPortions(const PowerPack& powerPack,
                                                                  std::span<const InventoryCharacter> characters) const {
    std::vector<CharacterId> portions;
    // With as many characters as portions everybody gets exactly one, so weights are not needed
    // and only the order is random.
    if (std::ssize(characters) == powerPack.CharacterCount) {
        std::ranges::transform(characters, std::back_inserter(portions), &InventoryCharacter::Id);
        QdRandom::Shuffle(portions);
        return portions;
    }

    // Without replacement, so that nobody gets a second portion before everybody has had one.
    WeightedList<CharacterId> candidates;
    while (std::ssize(portions) < powerPack.CharacterCount) {
        // The list is filled on the first pass and again whenever it runs out. Three characters
        // and five portions give one each, then a second to two different characters; ten
        // characters and two portions never need a refill.
        if (candidates.Count() == 0) {
            for (const InventoryCharacter& character : characters) {
                candidates.Add({WeightOf(character, powerPack.Type), character.Id()});
            }
        }
        portions.push_back(candidates.TakeRandom());
    }
    return portions;
}

float PowerPackRewardsCalculator::WeightOf(const InventoryCharacter& character, PowerPackType type) const {
    // Points count here, not the level reached, so a character with enough points but upgrades
    // still pending is maxed too. With a multiplier of 0.25, a weight of 8 becomes 2.
    const bool isMaxed = character.PowerPointsCount() >= maxPowerLevelPointsThreshold;
    return (isMaxed ? maxedCharProbabilityMult : 1.0f) * static_cast<float>(character.Character().GetWeightFor(type));
}

} // namespace Quandrel::Games::Vtx
