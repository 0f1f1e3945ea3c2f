/*
 * Turns the outcome of received trophies into the summary for the results screen, opening a
 * level-up power pack on the way. The caller must take walletBefore ahead of the trophies, since
 * it is paired with the wallet as it stands when BuildRewards starts.
 */
#include "Application/UseCases/TrophyRewards.h"

#include "Application/IAnalytics.h"
#include "Application/UseCases/PowerPacks.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Values/Overloaded.h"

#include <variant>

namespace Quandrel::Games::Vtx {

IUserLevelsUpRewardSummary UserLevelsUpRewardSummaryBuilder::Build(const ILevelUpRewardSummary& reward) {
    using Summary = IUserLevelsUpRewardSummary;
    // Currency rewards reach the generic lambda and pass through unchanged, because their types
    // are themselves alternatives of the summary variant.
    const Overloaded summarise{
        [](const CharLevelUpRewardSummary& paid) -> Summary { return UserLevelsUpRewardSummary_Char{paid.Character}; },
        [&](const PowerPackLevelUpRewardSummary& paid) -> Summary {
            // This runs a use case and does not merely describe the reward, so Build should run
            // once for each reward.
            return Use<UserReceivesPowerPack>()->Execute(PowerPackOpenSite::LevelUp, paid);
        },
        [](const auto& currency) -> Summary { return currency; },
    };
    return std::visit(summarise, reward);
}

MatchCompletedRewardsSummary UserLevelsUpRewardSummaryBuilder::BuildRewards(const ReceiveTrophiesSummary& trophies,
                                                                            const WalletState& walletBefore) {
    // Copied before Build opens any power pack below, so the pack's currency appears only in its
    // own summary. With 100 coins before, 150 now and 20 more from the pack, SoftCcy shows 100 to
    // 150.
    const WalletState wallet = Profile()->Wallet().State();
    return {
        .CharRank = trophies.CharRank,
        .CharTrophyCount = trophies.CharTrophyCount,
        .FirmCcy = {walletBefore.Firm, wallet.Firm},
        .HardCcy = {walletBefore.Hard, wallet.Hard},
        .LegendStatus = trophies.LegendStatus,
        .Level = trophies.UserLevel,
        .LevelUpReward = trophies.LevelUpReward.transform([&](const auto& reward) { return Build(reward); }),
        .Milestone = trophies.Milestone,
        .RankUpReward = trophies.RankUpReward,
        .SoftCcy = {walletBefore.Soft, wallet.Soft},
        .TrophyReward = trophies.TrophyCount.Delta(),
        .UserTrophyCount = trophies.TrophyCount,
    };
}

} // namespace Quandrel::Games::Vtx
