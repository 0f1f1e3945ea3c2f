/*
 * Declares the adapter that stands between the game's ad requests and the SDK. The ads are created
 * when the SDK first starts, so the queries, requests and events here have to work while both
 * references are still null. A start is held twice: attempt is what callers await, and initTcs is
 * what the SDK's answer completes.
 */
#pragma once

#include "Application/Services/Ads/Ads.h"
#include "Application/Services/Ads/IAdMediationAdapter.h"
#include "Infrastructure/Ads/QdInterstitialAd.h"
#include "Infrastructure/Ads/QdRewardedAd.h"
#include "Infrastructure/Ads/Sdk/AdsSdk.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Infrastructure {

/// The game's only contact with the mediation SDK: it starts the SDK and routes requests to the two kinds of advert.
class SdkAdMediationAdapter final : public QdBase, public IAdMediationAdapter, public IAdsConsentAdapter {
public:
    SdkAdMediationAdapter(AdsEndpoints endpoints, std::string userIdentifier, Ref<IAdsSdk> sdk, Ref<IAdsNetwork> network,
                          Ref<IAdsServiceConfig> adsConfig, Ref<IMessageBus> messageBus);

    // Tells that the SDK has started and both ads exist, not that an advert is loaded.
    bool CanRequestAds() const override { return sdkReady; }
    bool IsInterstitialAdReady() const override { return interstitialAd && interstitialAd->IsReady(); }
    bool IsRewardedAdReady() const override { return rewardedAd && rewardedAd->IsReady(); }

    /// Starts the SDK, or joins the start that is under way. Fails with AdMediatorUnavailableException.
    Task<> Initialise(Ref<IScope> scope, TimeSpan timeout) override;
    void PrepareInterstitialAd() override;
    void PrepareRewardedAd() override;
    Task<bool> ShowInterstitialAd(AdPlacement placement) override;
    Task<> ShowRewardedAd(AdPlacement placement, TimeSpan loadTimeout) override;

    IEvent<AdRevenue>& AdRevenueReported() override { return adRevenueReported; }
    IEvent<>& InterstitialAd_Available() override { return interstitialAvailable; }
    IEvent<>& InterstitialAd_Unavailable() override { return interstitialUnavailable; }
    IEvent<>& RewardedAd_Available() override { return rewardedAvailable; }
    IEvent<>& RewardedAd_Unavailable() override { return rewardedUnavailable; }

    bool CanShowConsentDialog() const override;
    Task<> ShowConsentDialog() override;
    bool PrepareConsentDialog() override;

    void Debug_LauchTestSuite();

private:
    Task<> Attempt(CancellationToken token, TimeSpan timeout);
    void CreateAds();

    // An SDK answer that comes after disposal finds no start to complete.
    void OnDispose() override { initTcs.reset(); }
    void OnSdkStarted(const IAdsSdk::StartOutcome& outcome);
    void OnSdkInitSuccess(const IAdsSdk::Configuration& configuration);
    void OnSdkInitFailed(const QdAdError& error);
    void FailStart(const std::string& reason);
    void OnConsentCompleted(const std::optional<QdAdError>& error);
    void OnRevenueReported(const SdkAdValue& value);

    AdsEndpoints endpoints;
    std::string userIdentifier;
    Ref<IAdsSdk> sdk;
    Ref<IAdsNetwork> network;
    Ref<IAdsServiceConfig> adsConfig;
    Ref<IMessageBus> messageBus;
    Ref<IQdLogger> logger;

    Task<> attempt; ///< The latest, from its probe to the SDK's answer.
    // Present from just before Start is called until the SDK answers or the adapter is disposed.
    // It outlives a timed-out attempt, and the next one to reach Start replaces it.
    std::optional<TaskCompletionSource<>> initTcs;
    // Belongs to the latest attempt; the ads are given the one that is current when they are
    // created.
    CancellationToken scopeCancellationToken;
    bool sdkReady = false;
    // Null until the SDK has started. Once both ads are made, later starts keep them.
    Ref<QdInterstitialAd> interstitialAd;
    Ref<QdRewardedAd> rewardedAd;

    Event<AdRevenue> adRevenueReported{this};
    // These four belong to the adapter and not to the ads, so listeners can subscribe before the
    // ads exist.
    Event<> interstitialAvailable{this};
    Event<> interstitialUnavailable{this};
    Event<> rewardedAvailable{this};
    Event<> rewardedUnavailable{this};
};

} // namespace Quandrel::Games::Vtx::Infrastructure
