/*
 * Collects season pass rewards: the profile hands over the reward, the change is saved, and a
 * summary goes back to the caller. If the profile throws, nothing is saved. Power packs take one
 * more step, because UserReceivesPowerPack has to process the pack before there is a summary to
 * return.
 */
#include "Application/UseCases/SeasonRewards.h"

#include "Application/IAnalytics.h"
#include "Application/UseCases/PowerPacks.h"
#include "Domain/Profile/UserProfile.h"

namespace Quandrel::Games::Vtx {

// The collection is saved before the pack is passed on, so a failure in UserReceivesPowerPack does
// not leave the reward uncollected in the saved profile.
UserCollectsSeasonRewardSummary_PowerPack UserCollectsSeasonBonusReward::Execute() {
    const auto pack = Profile()->CollectSeasonBonusReward();
    Profile()->Save();
    return {Use<UserReceivesPowerPack>()->Execute(PowerPackOpenSite::SeasonPass_Bonus, pack), pack.IsOnboardingPowerPack};
}

UserCollectsSeasonRewardSummary_PowerPack UserCollectsSeasonTierReward_PowerPack::Execute(int tier, SeasonRewardKind kind) {
    const auto pack = Profile()->CollectSeasonTierReward_PowerPack(tier, kind);
    Profile()->Save();

    // Tells UserReceivesPowerPack which track the pack came from. Every kind other than Free
    // counts as premium.
    const auto site = kind == SeasonRewardKind::Free ? PowerPackOpenSite::SeasonPass_Free : PowerPackOpenSite::SeasonPass_Premium;
    return {Use<UserReceivesPowerPack>()->Execute(site, pack), pack.IsOnboardingPowerPack};
}

CollectSeasonRewardSummary_Avatar UserCollectsSeasonTierReward_Avatar::Execute(int tier, SeasonRewardKind kind) {
    const auto summary = Profile()->CollectSeasonTierReward_Avatar(tier, kind);
    Profile()->Save();
    return summary;
}

CollectSeasonRewardSummary_Badge UserCollectsSeasonTierReward_Badge::Execute(int tier, SeasonRewardKind kind) {
    const auto summary = Profile()->CollectSeasonTierReward_Badge(tier, kind);
    Profile()->Save();
    return summary;
}

CollectSeasonRewardSummary_CcyHard UserCollectsSeasonTierReward_CcyHard::Execute(int tier, SeasonRewardKind kind) {
    const auto summary = Profile()->CollectSeasonTierReward_CcyHard(tier, kind);
    Profile()->Save();
    return summary;
}

CollectSeasonRewardSummary_CcySoft UserCollectsSeasonTierReward_CcySoft::Execute(int tier, SeasonRewardKind kind) {
    const auto summary = Profile()->CollectSeasonTierReward_CcySoft(tier, kind);
    Profile()->Save();
    return summary;
}

} // namespace Quandrel::Games::Vtx
