/*
 * Combines a purchase summary with the current profile into the model for the VIP confirmation:
 * the summary supplies the season number and the collectable tiers, the profile supplies how far
 * the season has got.
 */
#include "Presentation/Screens/VipPurchaseConfirmation/VipPurchaseConfirmationModel.h"

#include "Domain/Profile/UserProfile.h"

namespace Quandrel::Games::Vtx::Screens::VipPurchaseConfirmation {

VipPurchaseConfirmationModel VipPurchaseConfirmationModelBuilder::Build(const UserPurchasesSeasonVipSummary& summary) const {
    const SeasonRewardProgress progress = Profile()->SeasonRewardProgress();
    // Counts tiers, so three collectable premium tiers give 3. The tray's VIP flag and
    // ready-to-collect status are fixed here, not worked out from progress.
    return {.NumRewards = static_cast<int>(summary.CollectablePremiumRewardTiers.size()),
            .SeasonNum = summary.SeasonNum,
            .SeasonPass = {.IsMaxTier = Profile()->SeasonTier().IsMaxTier,
                           .IsVip = true,
                           .Max = progress.Length,
                           .Progress = progress.Progress,
                           .RewardStatus = SeasonPassTrayModel::Status::ReadyToCollect,
                           .SeasonNum = summary.SeasonNum,
                           .Tier = progress.SeasonTierNumber}};
}

} // namespace Quandrel::Games::Vtx::Screens::VipPurchaseConfirmation
