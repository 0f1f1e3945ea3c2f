#pragma once

#include "Application/Analytics/AnalyticsAdapters.h"
#include "Application/Messages/AdMessages.h"
#include "Application/Services/RunningService.h"
#include "Infrastructure/Configuration/GameSettings.h"
#include "Infrastructure/Sdk/AttributionSdk.h"
#include "Quandrel.Core/Logging/IQdLogger.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx {

/// Tells the attribution SDK of ad revenue and of a few milestones. The SDK starts only once the question of tracking is settled.
class AttributionService final : public IAttributionService, public IAttributionAnalytics {
public:
    AttributionService(Ref<Infrastructure::IAttributionSdk> sdk, Ref<Infrastructure::GameSettings> settings,
                       Ref<IMessageBus> messageBus);

    void Start(const Ref<IScope>& scope) override;

    void AdWatched(AdPlacement placement, bool isRewardAd) override;
    void EcommercePurchase() override;
    void LevelAchieved(int levelNum) override;
    void TutorialComplete() override;

private:
    void OnAdRevenueReported(const AdRevenueReported& report);
    void OnAdTrackingInitialised();

    Ref<Infrastructure::IAttributionSdk> sdk;
    Ref<Infrastructure::GameSettings> settings;
    Ref<IMessageBus> messageBus;
    Ref<IQdLogger> logger;
};

} // namespace Quandrel::Games::Vtx
