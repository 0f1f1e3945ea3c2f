/*
 * Turns the summary of an opened pack into the models that the opening screens play. The summary
 * holds the state after the pack, so the builder works backwards to where each animation starts:
 * old balances for the currencies, and the character's points less the reward for the cards. From
 * there it lists each step up to the final value, while the closing list of rewards takes the
 * final values directly. One power builder is passed through all the steps.
 */
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningModel.h"

#include "Presentation/Models/WinStreakHelper.h"
#include "Presentation/Texts/T.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

PowerPackOpeningModel PowerPackOpeningModelBuilder::Build(const UserOpensPowerPackSummary& summary,
                                                          PowerPackOpeningReturnTarget returnTarget) const {
    // Credits are revealed first, then coins, then gems; each reveal's trays start where the one before left them.
    const CurrencyRevealModel credits{.InitialFirmCcy = summary.FirmCcyBalance_Old().Amount,
                                      .InitialHardCcy = summary.HardCcyBalance_Old().Amount,
                                      .InitialSoftCcy = summary.SoftCcyBalance_Old().Amount,
                                      .Reward = summary.FirmCcyReward};

    // Each copy carries over the balances of the reveal before and changes what that one paid out.
    // With 100 credits, 500 coins and 20 gems, and a pack of 10 credits and 50 coins, coins start
    // at 110, 500 and 20, and gems at 110, 550 and 20.
    CurrencyRevealModel coins = credits;
    coins.InitialFirmCcy = summary.FirmCcyBalance_New.Amount;
    coins.Reward = summary.SoftCcyReward;

    CurrencyRevealModel gems = coins;
    gems.InitialSoftCcy = summary.SoftCcyBalance_New.Amount;
    gems.Reward = summary.HardCcyReward;

    // Found once for all of the pack's cards and points, of which it gives dozens.
    const Ref<PowerModelBuilder> powers = Resolve<PowerModelBuilder>();
    return {.CcyRevealFirm = credits,
            .CcyRevealHard = gems,
            .CcyRevealSoft = coins,
            .CharacterCardReveals = BuildCardReveals(summary, *powers),
            .PowerPackType = summary.PowerPackType,
            .ReturnTarget = returnTarget,
            .YourRewards = BuildYourRewards(summary, *powers)};
}

CharacterCardRevealModel PowerPackOpeningModelBuilder::BuildCardReveals(const UserOpensPowerPackSummary& summary,
                                                                        const PowerModelBuilder& powers) const {
    CharacterCardRevealModel reveals;

    // A streak without a bonus leaves the model's streak unset, and the card stage then builds
    // neither badge nor bonus label.
    if (const auto& streak = summary.WinStreak; streak && streak->Bonus > 0) {
        reveals.WinStreak = {.BonusPct = Resolve<WinStreakHelper>()->BonusToPct(streak->Bonus),
                             .Meter = {streak->Progress, streak->Target1, streak->Target2, streak->Target3}};
    }
    reveals.Rewards.reserve(summary.CharacterRewards.size());
    for (const CharacterReward& reward : summary.CharacterRewards) {
        reveals.Rewards.push_back(BuildReward(reward, powers));
    }
    return reveals;
}

CharacterRewardModel PowerPackOpeningModelBuilder::BuildReward(const CharacterReward& reward,
                                                               const PowerModelBuilder& powers) const {
    const InventoryCharacter& character = reward.Character;
    const auto powerAt = [&](int points) { return powers.Build(character.PowerLevel(), points); };
    // The character's count already includes the reward. With 25 points now and 6 rewarded, 4
    // standard and 2 for the streak, the card starts at 19, the standard updates run from 20 to 23
    // and the streak's from 24 to 25.
    int points = character.PowerPointsCount() - reward.TotalPowerPointsReward();
    CharacterRewardModel model{.CharacterCard = BuildCard(character, points, powers), .Occurrences = reward.Occurrences};

    // Clamped because reserve takes an unsigned size: a negative reward would become a huge one
    // and throw. The loop simply does not run for it.
    model.StandardUpdates.reserve(std::max(reward.StandardPowerPointsReward, 0));
    for (int i = 0; i < reward.StandardPowerPointsReward; ++i) {
        model.StandardUpdates.push_back(powerAt(++points));
    }
    model.WinStreakUpdates.reserve(std::max(reward.WinStreakPowerPointsReward, 0));
    for (int i = 0; i < reward.WinStreakPowerPointsReward; ++i) {
        model.WinStreakUpdates.push_back(powerAt(++points));
    }

    // By now the points have been counted up to their final value. The banter is set if the level
    // is complete at the end, even when the card starts below that, since the bubble can come up
    // while points land.
    if (powerAt(points).IsLevelComplete()) {
        model.CharacterCard.Banter = Texts().GetRandom(T::meta_characters_banter_upgradeAvailable_RegexPattern(character.Id()));
    }
    return model;
}

YourRewardsModel PowerPackOpeningModelBuilder::BuildYourRewards(const UserOpensPowerPackSummary& summary,
                                                                const PowerModelBuilder& powers) const {
    YourRewardsModel model{.CoinsBalance = summary.SoftCcyBalance_New.Amount,
                           .CreditsBalance = summary.FirmCcyBalance_New.Amount,
                           .GemsBalance = summary.HardCcyBalance_New.Amount,
                           .NumCoinsRewarded = summary.SoftCcyReward.Amount,
                           .NumCreditsRewarded = summary.FirmCcyReward.Amount,
                           .NumGemsRewarded = summary.HardCcyReward.Amount};

    model.CharRewards.reserve(summary.CharacterRewards.size());
    for (const CharacterReward& reward : summary.CharacterRewards) {
        // These cards show the final points, unlike those of the reveal, which start from before
        // the reward.
        model.CharRewards.push_back({.CharacterCard = BuildCard(reward.Character, reward.Character.PowerPointsCount(), powers),
                                     .NumPowerPointsRewarded = reward.TotalPowerPointsReward(),
                                     .Occurrences = reward.Occurrences});
    }
    return model;
}

// The points are a parameter, not read from the character, because the same character is drawn
// both before and after its reward. The banter is left for the caller to add.
CharacterCardModel PowerPackOpeningModelBuilder::BuildCard(const InventoryCharacter& character, int points,
                                                           const PowerModelBuilder& powers) {
    return {.Id = character.Id(),
            .Power = powers.Build(character.PowerLevel(), points),
            .Rarity = character.Rarity(),
            .Type = character.Type()};
}

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
