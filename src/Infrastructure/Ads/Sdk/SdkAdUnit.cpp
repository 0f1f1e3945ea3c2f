/*
 * Adapts one SDK advert object to the ad unit interface. Calls go straight to the SDK object, and
 * its events are logged and, except for Opening, raised again as the unit's own, with no state
 * kept in between. The two subclasses differ only in which SDK object they take and under which
 * type they log.
 */
#include "Infrastructure/Ads/Sdk/SdkAdUnit.h"

#include "Quandrel.Core/Logging/QdLog.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

Args ArgsOf(const QdAdError& error) {
    return {Arg::Int("code", error.ErrorCode), Arg::String("message", error.ErrorMessage)};
}

} // namespace

SdkAdUnit::SdkAdUnit(const Ref<IScope>& scope, Ref<ISdkAd> sdkAd, Ref<IQdLogger> log)
    : IQdAdUnit(scope), ad(std::move(sdkAd)), logger(std::move(log)) {
    Relay(ad->Closed, "Ad closed.", AdClosed);
    Relay(ad->Earned, "Ad rewarded.", AdRewarded);
    Relay(ad->Loaded, "Ad loaded.", Loaded);
    Relay(ad->Opened, "Ad displayed.", AdDisplayed);

    ad->Opening.Add(this, [this] { logger->Info("Ad opening."); });
    ad->LoadFailed.Add(this, [this](const QdAdError& error) {
        logger->Error("Ad load failed.", ArgsOf(error));
        LoadFailed.Invoke(error);
    });
    // The error's code and message end in the log, as AdDisplayFailed carries no details.
    ad->OpenFailed.Add(this, [this](const QdAdError& error) {
        logger->Error("Ad display failed.", ArgsOf(error));
        AdDisplayFailed.Invoke();
    });
    ad->PayRevenue.Add(this, [this](const SdkAdValue& value, const std::string& precision) {
        logger->Info("Ad pay revenue.", {Arg::String("currency", value.Currency), Arg::String("network_name", value.NetworkName),
                                         Arg::Double("revenue", value.Revenue), Arg::String("revenue_precision", precision)});
        // The precision is logged above but not passed on.
        AdPayRevenue.Invoke(value);
    });
}

void SdkAdUnit::Relay(const IEvent<>& from, std::string message, const Event<>& to) {
    // The handler outlives this call, so it owns its message and holds a pointer to the target
    // event.
    from.Add(this, [this, message = std::move(message), to = &to] {
        logger->Info(message);
        to->Invoke();
    });
}

// Asks the SDK object on each call, so the answer follows its present state and not an earlier
// Loaded event.
bool SdkAdUnit::IsReady() const {
    const bool isReady = ad->IsLoaded();
    logger->Info("Checking if ad is ready.", {Arg::Bool("ad_ready", isReady)});
    return isReady;
}

void SdkAdUnit::Load() {
    logger->Info("Loading ad.");
    ad->Load();
}

void SdkAdUnit::Show(const std::string& placementName) {
    logger->Info("Showing ad.", {Arg::String("placement_name", placementName)});
    ad->Show(placementName);
}

SdkInterstitialAd::SdkInterstitialAd(const Ref<IScope>& scope, const IAdsSdk& sdk)
    : SdkAdUnit(scope, sdk.Interstitial(), QdLog::GetForType<SdkInterstitialAd>()) {}

SdkRewardedAd::SdkRewardedAd(const Ref<IScope>& scope, const IAdsSdk& sdk)
    : SdkAdUnit(scope, sdk.Rewarded(), QdLog::GetForType<SdkRewardedAd>()) {}

} // namespace Quandrel::Games::Vtx::Infrastructure
