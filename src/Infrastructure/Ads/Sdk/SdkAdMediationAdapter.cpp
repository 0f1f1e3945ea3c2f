/*
 * Starts the ads SDK, builds one interstitial and one rewarded ad when it answers, and forwards
 * requests and events between them and the game. Initialise runs Attempt, which probes the consent
 * service, calls Start and waits on initTcs; the SDK's Started event comes back through
 * OnSdkStarted, which creates the ads and completes that wait. Until the ads exist, prepare calls
 * only log and show calls throw.
 */
#include "Infrastructure/Ads/Sdk/SdkAdMediationAdapter.h"

#include "Infrastructure/Ads/Sdk/AdConsentReachability.h"
#include "Infrastructure/Ads/Sdk/SdkAdUnit.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Logging/TryOrLog.h"
#include "Quandrel.Core/Text/Format.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

constexpr TimeSpan ProbeTimeout = QdTime::Secs(5);
constexpr auto StartFailed = "The ads SDK's initialisation failed.";

} // namespace

SdkAdMediationAdapter::SdkAdMediationAdapter(AdsEndpoints endpoints, std::string userIdentifier, Ref<IAdsSdk> sdk,
                                             Ref<IAdsNetwork> network, Ref<IAdsServiceConfig> adsConfig,
                                             Ref<IMessageBus> messageBus)
    : endpoints(std::move(endpoints)),
      userIdentifier(std::move(userIdentifier)),
      sdk(std::move(sdk)),
      network(std::move(network)),
      adsConfig(std::move(adsConfig)),
      messageBus(std::move(messageBus)),
      logger(QdLog::GetForType<SdkAdMediationAdapter>()) {
    // The parameter sdk has been moved from and hides the member of the same name, so this-> is
    // needed.
    this->sdk->Started.Add(this, {this, &SdkAdMediationAdapter::OnSdkStarted});
    this->sdk->ConsentCompleted.Add(this, {this, &SdkAdMediationAdapter::OnConsentCompleted});
    this->sdk->SetPausesGame(false);
}

Task<> SdkAdMediationAdapter::Initialise(Ref<IScope> scope, TimeSpan timeout) {
    if (sdkReady) {
        return Task<>::CompletedTask();
    }

    // An attempt under way is shared: a second caller gets the same task, and its own scope and
    // timeout go unused. A failed attempt counts as completed, so the next call tries again.
    if (!attempt || attempt.IsCompleted()) {
        logger->Info("Initialising the ads SDK.");
        const CancellationTokenSource cancellation;
        scope->Join([cancellation] { cancellation.TryCancel(); });
        // Stored before the attempt starts, because CreateAds passes it to the ads once the SDK
        // has answered.
        scopeCancellationToken = cancellation.Token();
        attempt = Attempt(cancellation.Token(), timeout);
    }
    return attempt;
}

// The probe's throw lies outside the try block, where the catch-all would replace its message with
// the general one. The timeout covers only the SDK's answer: with 10 seconds given, probe and
// start together may take about 15.
Task<> SdkAdMediationAdapter::Attempt(CancellationToken token, TimeSpan timeout) {
    const auto probe = Make<AdConsentReachability>(network, endpoints.ConsentServiceUrl);
    if (!co_await probe->ShouldAttemptInitialisation(ProbeTimeout, token)) {
        logger->Warning("Unable to initialise the ads SDK. The consent provider is unreachable.");
        throw AdMediatorUnavailableException("The ads SDK's initialisation failed because the consent provider is unreachable.");
    }

    try {
        // The source exists before Start is called, so an answer given during that call is not
        // lost.
        const Task<> started = initTcs.emplace().Task();
        sdk->Start({.ConsentPlatform = true,
                    .PrivacyPolicyUrl = endpoints.PrivacyPolicyUrl,
                    .UserAgreementUrl = endpoints.PrivacyPolicyUrl,
                    .Gdpr = true});
        // Giving up here does not withdraw the start. A success that arrives later still creates
        // the ads and sets sdkReady, after which Initialise returns at once.
        co_await started.WaitAsync(token).WaitAsync(timeout);
    } catch (const OperationCanceledException&) {
        logger->Info("Canceled.");
        throw AdMediatorUnavailableException("The ads SDK's initialisation was cancelled.");
    } catch (...) {
        logger->Error("Unable to initialise the ads SDK.", std::current_exception());
        throw AdMediatorUnavailableException(StartFailed);
    }
}

void SdkAdMediationAdapter::OnSdkStarted(const IAdsSdk::StartOutcome& outcome) {
    outcome ? OnSdkInitSuccess(*outcome) : OnSdkInitFailed(outcome.error());
}

void SdkAdMediationAdapter::OnSdkInitSuccess(const IAdsSdk::Configuration& configuration) {
    logger->Info("Initialization success.",
                 {Arg::String("configuration", Format("IsUnderGdpr: {0}", configuration.IsUnderGdpr))});
    try {
        sdk->SetUserIdentifier(userIdentifier);
        // CreateAds makes rewardedAd last, so finding it shows that both were made.
        if (!rewardedAd) { // A second pair over the same objects would report every impression twice.
            CreateAds();
        }
    } catch (...) {
        logger->Error("Unable to OnSdkInitSuccess.", std::current_exception());
        FailStart("The ads SDK started, but creating the ad units failed.");
        return;
    }

    // Set only once both ads exist, and before the waiting start is completed, so that code
    // resumed by SetResult sees CanRequestAds as true.
    sdkReady = true;
    // Emptied before it is completed, so a repeated Started event finds nothing and cannot
    // complete the same source twice.
    if (const auto start = std::exchange(initTcs, std::nullopt)) {
        start->SetResult();
    }
}

void SdkAdMediationAdapter::CreateAds() {
    interstitialAd = Make<QdInterstitialAd>(this, Make<SdkInterstitialAd>(this, *sdk), scopeCancellationToken);
    interstitialAd->Available.Add(this, [this] { interstitialAvailable.Invoke(); });
    interstitialAd->Unavailable.Add(this, [this] { interstitialUnavailable.Invoke(); });
    interstitialAd->RevenueReported.Add(this, {this, &SdkAdMediationAdapter::OnRevenueReported});

    rewardedAd = Make<QdRewardedAd>(this, adsConfig, messageBus, Make<SdkRewardedAd>(this, *sdk), scopeCancellationToken);
    rewardedAd->Available.Add(this, [this] { rewardedAvailable.Invoke(); });
    rewardedAd->Unavailable.Add(this, [this] { rewardedUnavailable.Invoke(); });
    rewardedAd->RevenueReported.Add(this, {this, &SdkAdMediationAdapter::OnRevenueReported});
}

void SdkAdMediationAdapter::OnSdkInitFailed(const QdAdError& error) {
    sdkReady = false;
    logger->Error(StartFailed, {Arg::Int("code", error.ErrorCode), Arg::String("message", error.ErrorMessage)});
    FailStart(StartFailed);
}

void SdkAdMediationAdapter::FailStart(const std::string& reason) {
    if (const auto start = std::exchange(initTcs, std::nullopt)) {
        start->SetException(AdMediatorUnavailableException(reason));
    }
}

void SdkAdMediationAdapter::PrepareInterstitialAd() {
    if (!interstitialAd) {
        logger->Info("Unable to PrepareInterstitialAd. Init has not yet succeeded.");
        return;
    }

    logger->Info("Preparing interstitial ad.");
    interstitialAd->Load();
}

void SdkAdMediationAdapter::PrepareRewardedAd() {
    if (!rewardedAd) {
        logger->Info("Unable to PrepareRewardedAd. Init has not yet succeeded.");
        return;
    }

    logger->Info("Preparing rewarded ad.");
    rewardedAd->Load();
}

// Not a coroutine, so the exceptions below leave the call itself and not the returned task.
Task<bool> SdkAdMediationAdapter::ShowInterstitialAd(AdPlacement placement) {
    if (!interstitialAd) {
        logger->Info("Unable to ShowInterstitialAd for placement 'placement'. The ad unit is not initialised.");
        throw AdUnavailableException("Unable to show interstitial ad. The ad unit is not initialised.");
    }
    if (!interstitialAd->IsReady()) {
        logger->Info("Unable to ShowInterstitialAd for placement 'placement'. The ad unit is not ready.");
        throw AdUnavailableException("Unable to show interstitial ad. The ad unit is not ready.");
    }

    logger->Info(Format("Showing interstitial ad for placement '{0}'.", placement));
    return interstitialAd->Show(placement);
}

// Readiness is not checked, because QdRewardedAd::Show loads an advert itself, within loadTimeout,
// when none is ready.
Task<> SdkAdMediationAdapter::ShowRewardedAd(AdPlacement placement, TimeSpan loadTimeout) {
    if (!rewardedAd) {
        logger->Info("Unable to ShowRewardedAd for placement 'placement'. The ad unit is not initialised.");
        throw AdUnavailableException("Unable to show rewarded ad. The ad unitis not initialised.");
    }

    logger->Info(Format("Showing rewarded ad for placement '{0}'.", placement));
    return rewardedAd->Show(placement, loadTimeout);
}

bool SdkAdMediationAdapter::CanShowConsentDialog() const {
    return TryOrLog("Unable to CanShowPrivacyOptions.", [&] {
        // Empty until the SDK has started, so the answer is false until then, and afterwards too
        // unless the configuration is under GDPR.
        const auto configuration = sdk->CurrentConfiguration();
        return configuration && configuration->IsUnderGdpr;
    });
}

// The task is complete on return: awaiting it does not wait for the player to finish with the
// form.
Task<> SdkAdMediationAdapter::ShowConsentDialog() {
    sdk->ShowConsentFormAgain();
    return Task<>::CompletedTask();
}

bool SdkAdMediationAdapter::PrepareConsentDialog() {
    return sdk->PrepareConsentForm();
}

void SdkAdMediationAdapter::Debug_LauchTestSuite() {
    if (sdkReady) {
        sdk->ShowDebugger();
    } else {
        QdLog::Debug("Unable to open the test suite. The ads SDK is not ready.");
    }
}

void SdkAdMediationAdapter::OnConsentCompleted(const std::optional<QdAdError>& error) {
    logger->Debug(error ? "[AdsSdk] The consent flow completed with an error: " + error->ErrorMessage
                        : "[AdsSdk] The consent flow succeeded.");
    // One character per purpose, 1 for consent and 0 for none: 101 would mean consent for purposes
    // 1 and 3 only.
    logger->Debug("[AdsSdk] Purpose consents: " + sdk->ConsentString("IABTCF_PurposeConsents"));
}

// The log gets the value's properties, listeners only the network, currency and amount.
void SdkAdMediationAdapter::OnRevenueReported(const SdkAdValue& value) {
    logger->Info("Revenue reported.", {Arg::Explode("value", value.Properties())});
    adRevenueReported.Invoke({.AdPlatform = value.NetworkName, .CurrencyCode = value.Currency, .Revenue = value.Revenue});
}

} // namespace Quandrel::Games::Vtx::Infrastructure
