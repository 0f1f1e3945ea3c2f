#pragma once

#include "Application/UseCases/Summaries/PowerPackSummaries.h"
#include "Presentation/Controls/Rewards/CurrencyReveal.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/CharacterCardModel.h"
#include "Presentation/Models/WinStreakModels.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningReturnTarget.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

/// One character's share of a pack, as it is played out point by point.
struct CharacterRewardModel {
    CharacterCardModel CharacterCard; ///< Before the reward.
    int Occurrences = 0;
    std::vector<PowerModel> StandardUpdates;
    std::vector<PowerModel> WinStreakUpdates; ///< They go on from the last standard one.

    bool HasWinStreakPowerUpdates() const { return !WinStreakUpdates.empty(); }
};

/// The character rewards, and how many of them have been shown.
struct CharacterCardRevealModel {
    std::vector<CharacterRewardModel> Rewards;
    std::optional<WinStreakBadgeModel> WinStreak;
    int CurRewardNumber = 0; ///< Of the reward on show, counted from 1.

    int NumRewards() const { return static_cast<int>(Rewards.size()); }
    bool IsComplete() const { return CurRewardNumber >= NumRewards(); }

    const CharacterRewardModel& Peek() const { return Rewards.at(CurRewardNumber); }
    const CharacterRewardModel& Take() { return Rewards.at(CurRewardNumber++); }
};

/// All that a pack gave, and the balances after it.
struct YourRewardsModel {
    struct CharacterRewardSummary {
        CharacterCardModel CharacterCard; ///< After the reward.
        int NumPowerPointsRewarded = 0;
        int Occurrences = 0;
    };

    std::vector<CharacterRewardSummary> CharRewards;
    int CoinsBalance = 0;
    int CreditsBalance = 0;
    int GemsBalance = 0;
    int NumCoinsRewarded = 0;
    int NumCreditsRewarded = 0;
    int NumGemsRewarded = 0;

    bool HasCoinsReward() const { return NumCoinsRewarded > 0; }
    bool HasCreditsReward() const { return NumCreditsRewarded > 0; }
    bool HasGemsReward() const { return NumGemsRewarded > 0; }

    /// Whether the cards move up for a row of currencies. Credits alone do not move them.
    bool HasCcyReward() const { return HasCoinsReward() || HasGemsReward(); }
};

/// A pack that the profile has already received.
struct PowerPackOpeningModel {
    CurrencyRevealModel CcyRevealFirm;
    CurrencyRevealModel CcyRevealHard;
    CurrencyRevealModel CcyRevealSoft;
    CharacterCardRevealModel CharacterCardReveals;
    Vtx::PowerPackType PowerPackType{};
    PowerPackOpeningReturnTarget ReturnTarget{};
    YourRewardsModel YourRewards;
};

class PowerPackOpeningModelBuilder final : public ModelBuilder {
public:
    PowerPackOpeningModel Build(const UserOpensPowerPackSummary& summary, PowerPackOpeningReturnTarget returnTarget) const;

private:
    CharacterCardRevealModel BuildCardReveals(const UserOpensPowerPackSummary& summary, const PowerModelBuilder& powers) const;
    CharacterRewardModel BuildReward(const CharacterReward& reward, const PowerModelBuilder& powers) const;
    YourRewardsModel BuildYourRewards(const UserOpensPowerPackSummary& summary, const PowerModelBuilder& powers) const;
    static CharacterCardModel BuildCard(const InventoryCharacter& character, int points, const PowerModelBuilder& powers);
};

using IPowerPackOpeningModelBuilder = PowerPackOpeningModelBuilder;

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
