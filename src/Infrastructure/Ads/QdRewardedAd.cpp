/*
 * Turns one rewarded showing into a task that ends with the reward or with an exception. Show gets
 * an advert ready, creates a fresh tracker and asks the unit to display; the unit's events then
 * reach that tracker through Track, and the tracker's task decides how Show ends. A close or a
 * failed display also raises Unavailable, whatever the tracker makes of it.
 */
#include "Infrastructure/Ads/QdRewardedAd.h"

#include "Application/Messages/AdMessages.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Enum.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

QdRewardedAd::QdRewardedAd(const Ref<IScope>& scope, Ref<IAdsServiceConfig> config, Ref<IMessageBus> messageBus,
                           Ref<IQdRewardedAdUnit> unit, const CancellationToken& token)
    : QdAd(scope, std::move(unit), token, QdLog::GetForType<QdRewardedAd>(), "Rewarded"),
      config(std::move(config)),
      messageBus(std::move(messageBus)) {
    adUnit->AdClosed.Add(this, {this, &QdRewardedAd::OnAdClosed});
    adUnit->AdDisplayed.Add(this, {this, &QdRewardedAd::OnAdDisplayed});
    adUnit->AdDisplayFailed.Add(this, {this, &QdRewardedAd::OnAdDisplayFailed});
    adUnit->AdRewarded.Add(this, {this, &QdRewardedAd::OnAdRewarded});
}

Task<> QdRewardedAd::Show(AdPlacement placement, TimeSpan loadTimeout) {
    const std::string name = EnumName(placement);
    logger->Info("Showing rewarded ad for placement '" + name + "'.");
    if (IsReady()) {
        co_await Task<>::Delay(HandOverTime);
    } else {
        logger->Info("Ad unit not ready. Loading.");
        messageBus->Broadcast(LoadingRewardedAd{});
        // If this wait throws, Show ends here: no tracker is created, and ShowingRewardedAd does
        // not follow LoadingRewardedAd.
        co_await loader->Load().WaitAsync(loadTimeout);
    }

    // Must precede adUnit->Show, or an event raised during that call would go to the previous
    // showing's tracker, or to none.
    progressTracker = Make<RewardAdProgressTracker>(logger, config->LateReward_GraceTime());
    const Task<> earned = progressTracker->Task();
    messageBus->Broadcast(ShowingRewardedAd{});
    adUnit->Show(name);
    // Throws when the showing fails or goes unrewarded, so the delay below follows only an earned
    // reward.
    co_await earned;
    co_await Task<>::Delay(HandOverTime);
}

void QdRewardedAd::OnAdClosed() {
    logger->Debug("Rewarded.AdClosed");
    Track(&RewardAdProgressTracker::AdClosed);
    Unavailable.Invoke();
}

void QdRewardedAd::OnAdDisplayed() {
    logger->Debug("Rewarded.AdDisplayed");
    Track(&RewardAdProgressTracker::AdDisplayed);
}

void QdRewardedAd::OnAdDisplayFailed() {
    logger->Error("Rewardeded ad display failed.");
    Track(&RewardAdProgressTracker::AdDisplayFailed);
    Unavailable.Invoke();
}

void QdRewardedAd::OnAdRewarded() {
    logger->Debug("OnAdRewarded");
    Track(&RewardAdProgressTracker::AdRewarded);
}

// Drops the signal when there is no tracker, which is so before the first showing and after
// disposal.
void QdRewardedAd::Track(void (RewardAdProgressTracker::*signal)()) {
    // Held, because the showing may end inside the call and the next one replace its tracker.
    if (const Ref<RewardAdProgressTracker> tracker = progressTracker) {
        ((*tracker).*signal)();
    }
}

} // namespace Quandrel::Games::Vtx::Infrastructure
