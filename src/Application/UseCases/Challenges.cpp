/*
 * Collects challenge rewards and unlocks daily challenges, saving the profile after each change
 * and reporting to analytics once it is saved.
 */
#include "Application/UseCases/Challenges.h"

#include "Application/IAnalytics.h"
#include "Application/UseCases/Reports.h"
#include "Domain/Profile/UserProfile.h"

namespace Quandrel::Games::Vtx {

UserCollectsChallengeRewardSummary UserCollectsChallengeReward::Execute_ForDaily(std::string_view challengeId) {
    return Execute(challengeId, &UserProfile::CollectChallengeReward_Daily);
}

UserCollectsChallengeRewardSummary UserCollectsChallengeReward::Execute_ForSeason(std::string_view challengeId) {
    return Execute(challengeId, &UserProfile::CollectChallengeReward_Season);
}

// The daily and season entry points differ only in the profile method they pass, so saving and
// reporting are shared here.
UserCollectsChallengeRewardSummary UserCollectsChallengeReward::Execute(std::string_view challengeId, Collect collect) {
    const auto profile = Profile();
    // Must be read before collecting, which can add season rewards: 1 waiting before and 3 after
    // gives the pair {1, 3}.
    const int pendingBefore = profile->PendingSeasonRewardsCount();
    const auto collected = (*profile.*collect)(challengeId);
    profile->Save();

    if (collected.Tier.HasUpdated()) {
        ReportTierUp(*Analytics(), *profile);
    }
    return {collected, {pendingBefore, profile->PendingSeasonRewardsCount()}};
}

Bought<UserUnlocksChallengeSummary> UserUnlocksChallenge::Execute(const std::string& challengeId) {
    const auto summary = ReportingShortfall(*Analytics(), challengeId, VirtualCcySpendSite::ChallengePurchase,
                                            [&] { return Profile()->UnlockChallenge_Daily(challengeId); });
    // On a shortfall the error is returned as it came, with no save and no purchase event.
    if (!summary) {
        return summary;
    }
    Profile()->Save();

    Analytics()->ChallengePurchase(challengeId, summary->Cost);
    return summary;
}

} // namespace Quandrel::Games::Vtx
