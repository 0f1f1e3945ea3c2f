/*
 * Forwards ad revenue and a few milestones to the attribution SDK, in two stages. Start hands over
 * the keys from the settings and subscribes to two messages, and the SDK is initialised only when
 * AdTrackingInitialised arrives. Revenue also comes in by message, while the other events are
 * direct calls that go straight to the SDK.
 */
#include "Presentation/Services/AttributionService.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Enum.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

using Sdk = Infrastructure::IAttributionSdk;

// Keep these in ascending order: LevelAchieved finds a level by binary search, which needs a
// sorted range.
constexpr std::array ReportedLevels{2, 5, 10, 15, 20, 25, 30};

} // namespace

AttributionService::AttributionService(Ref<Sdk> sdk, Ref<Infrastructure::GameSettings> settings, Ref<IMessageBus> messageBus)
    : sdk(std::move(sdk)),
      settings(std::move(settings)),
      messageBus(std::move(messageBus)),
      logger(QdLog::GetForType<AttributionService>()) {}

void AttributionService::Start(const Ref<IScope>& scope) {
    // Configured before the subscriptions are made, so that no message can lead to Initialise
    // ahead of the keys.
    sdk->Configure({.ApiKey = settings->Text("attribution.key"),
                    .ApiSecret = settings->Text("attribution.secret"),
                    .AdNetworkAttribution = true});
    messageBus->SubscribeTo<AdRevenueReported>(scope, {this, &AttributionService::OnAdRevenueReported});
    messageBus->SubscribeTo<AdTrackingInitialised>(scope, {this, &AttributionService::OnAdTrackingInitialised});
}

void AttributionService::AdWatched(AdPlacement placement, bool isRewardAd) {
    sdk->LogEvent("ad_watched", {{"ad_placement", EnumName(placement)}, {"is_reward_ad", isRewardAd ? "true" : "false"}});
}

void AttributionService::EcommercePurchase() {
    sdk->LogEvent(Sdk::EcommercePurchaseEvent);
}

void AttributionService::LevelAchieved(int levelNum) {
    // Level 10 is sent, for example, while level 11 is dropped without a log entry.
    if (std::ranges::binary_search(ReportedLevels, levelNum)) {
        sdk->LogEvent(Sdk::LevelAchievedEvent, {{Sdk::LevelAttribute, std::to_string(levelNum)}});
    }
}

void AttributionService::TutorialComplete() {
    sdk->LogEvent(Sdk::TutorialCompleteEvent);
}

void AttributionService::OnAdRevenueReported(const AdRevenueReported& report) {
    logger->Info("Ad revenue reported.",
                 {Arg::String("ad_platform", report.AdPlatform), Arg::String("currency_code", report.CurrencyCode),
                  Arg::Double("revenue", report.Revenue)});
    // The report is logged whatever its amount, but zero or less is not passed on to the SDK.
    if (report.Revenue > 0) {
        sdk->ReportAdRevenue(report.AdPlatform, report.CurrencyCode, report.Revenue);
    }
}

void AttributionService::OnAdTrackingInitialised() {
    logger->Info("Initialising the attribution SDK.");
    sdk->Initialise();
}

} // namespace Quandrel::Games::Vtx
