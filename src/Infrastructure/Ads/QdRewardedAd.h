#pragma once

#include "Application/Config/VtxConfig.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Infrastructure/Ads/QdAd.h"
#include "Infrastructure/Ads/RewardAdProgressTracker.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx::Infrastructure {

/// The advert that the player watches for a reward.
class QdRewardedAd final : public QdAd {
public:
    QdRewardedAd(const Ref<IScope>& scope, Ref<IAdsServiceConfig> config, Ref<IMessageBus> messageBus,
                 Ref<IQdRewardedAdUnit> unit, const CancellationToken& token);

    /// Loads first if need be, and is cancelled when that takes too long. Completes only when the reward was earned.
    Task<> Show(AdPlacement placement, TimeSpan loadTimeout);

private:
    void OnDispose() override { progressTracker = nullptr; }
    void OnAdClosed();
    void OnAdDisplayed();
    void OnAdDisplayFailed();
    void OnAdRewarded();
    void Track(void (RewardAdProgressTracker::*signal)());

    Ref<IAdsServiceConfig> config;
    Ref<IMessageBus> messageBus;
    Ref<RewardAdProgressTracker> progressTracker; ///< Of the latest showing.
};

} // namespace Quandrel::Games::Vtx::Infrastructure
