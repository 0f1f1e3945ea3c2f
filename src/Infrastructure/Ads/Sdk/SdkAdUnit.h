/*
 * Declares the bridge from an SDK advert object to the ad unit interface, with one thin subclass
 * for each kind of advert.
 */
#pragma once

#include "Infrastructure/Ads/AdUnits.h"
#include "Infrastructure/Ads/Sdk/AdsSdk.h"
#include "Quandrel.Core/Logging/IQdLogger.h"

#include <string>

namespace Quandrel::Games::Vtx::Infrastructure {

/// An ad unit over one of the SDK's advert objects, which logs all that passes.
class SdkAdUnit : public IQdAdUnit {
public:
    bool IsReady() const override;
    void Load() override;
    void Show(const std::string& placementName) override;

protected:
    // Protected, so a unit is made through a subclass that picks the SDK object and the logger.
    SdkAdUnit(const Ref<IScope>& scope, Ref<ISdkAd> sdkAd, Ref<IQdLogger> log);

private:
    // Subscribes to from, and on each event logs message before raising to, which must outlive the
    // subscription.
    void Relay(const IEvent<>& from, std::string message, const Event<>& to);

    Ref<ISdkAd> ad;
    Ref<IQdLogger> logger;
};

class SdkInterstitialAd final : public SdkAdUnit {
public:
    SdkInterstitialAd(const Ref<IScope>& scope, const IAdsSdk& sdk);
};

class SdkRewardedAd final : public SdkAdUnit {
public:
    SdkRewardedAd(const Ref<IScope>& scope, const IAdsSdk& sdk);
};

} // namespace Quandrel::Games::Vtx::Infrastructure
