/*
 * Declares the use cases that collect a challenge's reward and unlock a daily challenge, with the
 * summary that collecting returns.
 */
#pragma once

#include "Application/UseCases/UseCaseBase.h"
#include "Core/UpdatedField.h"
#include "Domain/Economy/Shortfall.h"
#include "Domain/Summaries/PurchaseSummaries.h"
#include "Domain/Summaries/RewardSummaries.h"

#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx {

// A forward declaration is enough for the Collect alias; the full class is needed only where the
// member pointers are formed and called.
class UserProfile;

// Built as an aggregate, so the base summary is the first element and the pending count the
// second.
struct UserCollectsChallengeRewardSummary : CollectChallengeRewardSummary {
    /// Season rewards that wait for collection.
    UpdatedField<int> PendingRewardsCount;
};

/// Pays the tokens of a completed challenge.
class UserCollectsChallengeReward : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    UserCollectsChallengeRewardSummary Execute_ForDaily(std::string_view challengeId);
    UserCollectsChallengeRewardSummary Execute_ForSeason(std::string_view challengeId);

private:
    using Collect = CollectChallengeRewardSummary (UserProfile::*)(std::string_view);

    // Takes the profile method that does the collecting, which must accept the challenge's id and
    // return the base summary.
    UserCollectsChallengeRewardSummary Execute(std::string_view challengeId, Collect collect);
};

using UserUnlocksChallengeSummary = UnlockChallengeSummary;

/// Opens a locked daily challenge with gems.
class UserUnlocksChallenge : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    Bought<UserUnlocksChallengeSummary> Execute(const std::string& challengeId);
};

} // namespace Quandrel::Games::Vtx
