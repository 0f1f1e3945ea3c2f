#pragma once

#include "Application/Services/Ads/Ads.h"
#include "Application/UseCases/AdRules.h"
#include "Application/UseCases/Summaries/RewardAdSummaries.h"
#include "Application/UseCases/UseCaseBase.h"
#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Time/TimeSpan.h"

namespace Quandrel::Games::Vtx {

/// The base of the use cases that show a rewarded advert. They grant nothing unless it is watched to its end: their task
/// fails with `UserCancelledRewardAdException` when the player closes it, and with the ad provider's error otherwise.
class UserRequestsToWatchRewardAd : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;

protected:
    void Require(bool preconditionsMet) const;
    Task<> Watch(AdPlacement placement, TimeSpan adLoadTimeout);
    /// Counts the advert towards its daily challenge, and saves that together with the reward.
    UserWatchedRewardAdSummary AdWatchedToCompletion();
};

class UserRequestsToWatchRewardAdForSoftCcy : public UserRequestsToWatchRewardAd {
public:
    using UserRequestsToWatchRewardAd::UserRequestsToWatchRewardAd;
    Task<UserWatchedRewardAdForFreeCoinsSummary> ExecuteAsync(TimeSpan adLoadTimeout);
};

class UserRequestsToWatchRewardAdForTokenDoublerPass : public UserRequestsToWatchRewardAd {
public:
    using UserRequestsToWatchRewardAd::UserRequestsToWatchRewardAd;
    Task<UserReceivesTokenDoublerPassSummary> Execute(TimeSpan adLoadTimeout);
};

class UserRequestsToWatchRewardAdForWinStreakShield : public UserRequestsToWatchRewardAd {
public:
    using UserRequestsToWatchRewardAd::UserRequestsToWatchRewardAd;
    Task<UserWatchedRewardAdForWinStreakShieldSummary> Execute(TimeSpan adLoadTimeout);
};

class UserRequestsToWatchRewardAdForPerformanceBonus : public UserRequestsToWatchRewardAd {
public:
    using UserRequestsToWatchRewardAd::UserRequestsToWatchRewardAd;
    Task<UserWatchedRewardAdForPerformanceBonusSummary> Execute(CharacterId selectedCharId, int p1Score, int p2Score,
                                                                TimeSpan adLoadTimeout);
};

/// A declined bonus is not offered again before the next game day.
class UserRejectsWatchingRewardAdForPerformanceBonus : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute(int p1Score, int p2Score);
};

/// Starts loading an advert, if the rule would offer it.
template <class Rule>
class AppRequestsPrepareRewardedAd : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;

    void Execute() {
        Guarded([&] {
            if (Use<Rule>()->Execute()) {
                Resolve<IAdProvider>()->PrepareRewardedAd(Rule::Placement);
            }
        });
    }
};

using AppRequestsPrepareRewardedAdForSoftCcy = AppRequestsPrepareRewardedAd<CanUserWatchAdForSoftCcy>;
using AppRequestsPrepareRewardedAdForTokenDoublers = AppRequestsPrepareRewardedAd<CanUserWatchAdForTokenDoublers>;
using AppRequestsPrepareRewardedAdForWinStreakShield = AppRequestsPrepareRewardedAd<CanUserWatchAdForWinStreakShield>;

struct FreeCoinsSummary {
    bool Available = false;
    SoftCcy Reward;
};

class AppRequestsFreeCoinsSummary : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    FreeCoinsSummary Execute();
};

} // namespace Quandrel::Games::Vtx
