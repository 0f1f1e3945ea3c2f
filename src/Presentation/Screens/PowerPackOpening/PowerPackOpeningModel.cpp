#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningModel.h"

#include "Presentation/Models/WinStreakHelper.h"
#include "Presentation/Texts/T.h"

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

PowerPackOpeningModel PowerPackOpeningModelBuilder::Build(const UserOpensPowerPackSummary& summary,
                                                          PowerPackOpeningReturnTarget returnTarget) const {
    // Credits are revealed first, then coins, then gems; each reveal's trays start where the one before left them.
    const CurrencyRevealModel credits{.InitialFirmCcy = summary.FirmCcyBalance_Old().Amount,
                                      .InitialHardCcy = summary.HardCcyBalance_Old().Amount,
                                      .InitialSoftCcy = summary.SoftCcyBalance_Old().Amount,
                                      .Reward = summary.FirmCcyReward};

    CurrencyRevealModel coins = credits;
    coins.InitialFirmCcy = summary.FirmCcyBalance_New.Amount;
    coins.Reward = summary.SoftCcyReward;

    CurrencyRevealModel gems = coins;
    gems.InitialSoftCcy = summary.SoftCcyBalance_New.Amount;
    gems.Reward = summary.HardCcyReward;

    return {.CcyRevealFirm = credits,
            .CcyRevealHard = gems,
            .CcyRevealSoft = coins,
            .CharacterCardReveals = BuildCardReveals(summary),
            .PowerPackType = summary.PowerPackType,
            .ReturnTarget = returnTarget,
            .YourRewards = BuildYourRewards(summary)};
}

CharacterCardRevealModel PowerPackOpeningModelBuilder::BuildCardReveals(const UserOpensPowerPackSummary& summary) const {
    CharacterCardRevealModel reveals;

    if (const auto& streak = summary.WinStreak; streak && streak->Bonus > 0) {
        reveals.WinStreak = {.BonusPct = Resolve<WinStreakHelper>()->BonusToPct(streak->Bonus),
                             .Meter = {streak->Progress, streak->Target1, streak->Target2, streak->Target3}};
    }
    for (const CharacterReward& reward : summary.CharacterRewards) {
        reveals.Rewards.push_back(BuildReward(reward));
    }
    return reveals;
}

CharacterRewardModel PowerPackOpeningModelBuilder::BuildReward(const CharacterReward& reward) const {
    const InventoryCharacter& character = reward.Character;
    // Found once for all of the reward's points, of which a pack gives dozens.
    const Ref<PowerModelBuilder> powers = Resolve<PowerModelBuilder>();
    const auto powerAt = [&](int points) { return powers->Build(character.PowerLevel(), points); };
    int points = character.PowerPointsCount() - reward.TotalPowerPointsReward();
    CharacterRewardModel model{.CharacterCard = BuildCard(character, points), .Occurrences = reward.Occurrences};

    for (int i = 0; i < reward.StandardPowerPointsReward; ++i) {
        model.StandardUpdates.push_back(powerAt(++points));
    }
    for (int i = 0; i < reward.WinStreakPowerPointsReward; ++i) {
        model.WinStreakUpdates.push_back(powerAt(++points));
    }

    if (powerAt(points).IsLevelComplete()) {
        model.CharacterCard.Banter = Texts().GetRandom(T::meta_characters_banter_upgradeAvailable_RegexPattern(character.Id()));
    }
    return model;
}

YourRewardsModel PowerPackOpeningModelBuilder::BuildYourRewards(const UserOpensPowerPackSummary& summary) const {
    YourRewardsModel model{.CoinsBalance = summary.SoftCcyBalance_New.Amount,
                           .CreditsBalance = summary.FirmCcyBalance_New.Amount,
                           .GemsBalance = summary.HardCcyBalance_New.Amount,
                           .NumCoinsRewarded = summary.SoftCcyReward.Amount,
                           .NumCreditsRewarded = summary.FirmCcyReward.Amount,
                           .NumGemsRewarded = summary.HardCcyReward.Amount};

    for (const CharacterReward& reward : summary.CharacterRewards) {
        model.CharRewards.push_back({.CharacterCard = BuildCard(reward.Character, reward.Character.PowerPointsCount()),
                                     .NumPowerPointsRewarded = reward.TotalPowerPointsReward(),
                                     .Occurrences = reward.Occurrences});
    }
    return model;
}

CharacterCardModel PowerPackOpeningModelBuilder::BuildCard(const InventoryCharacter& character, int points) const {
    return {.Id = character.Id(), .Power = BuildPower(character, points), .Rarity = character.Rarity(), .Type = character.Type()};
}

PowerModel PowerPackOpeningModelBuilder::BuildPower(const InventoryCharacter& character, int points) const {
    return Resolve<PowerModelBuilder>()->Build(character.PowerLevel(), points);
}

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
