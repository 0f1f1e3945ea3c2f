#pragma once

#include "Infrastructure/Ads/AdUnits.h"
#include "Quandrel.Core/Http/HttpClient.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Games.Core/Events/Event.h"

#include <expected>
#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Infrastructure {

/// One of the mediation SDK's two advert objects.
class ISdkAd : public QdBase {
public:
    virtual bool IsLoaded() const = 0;
    virtual void Load() = 0;
    virtual void Show(const std::string& placementName) = 0;

    Event<> Loaded{this};
    Event<QdAdError> LoadFailed{this};
    Event<> Opening{this};
    Event<> Opened{this};
    Event<QdAdError> OpenFailed{this};
    Event<> Earned{this};
    Event<> Closed{this};
    Event<SdkAdValue, std::string> PayRevenue{this}; ///< With the revenue's precision.

protected:
    explicit ISdkAd(const Ref<IScope>& scope) : QdBase(scope) {}
};

/// The advert mediation SDK and its consent platform.
class IAdsSdk : public QdBase {
public:
    struct StartOptions {
        bool OwnPrivacyDialog = false;
        bool ConsentPlatform = false;
        std::string PrivacyPolicyUrl;
        std::string UserAgreementUrl;
        bool Coppa = false;
        bool Gdpr = false;
        bool Ccpa = false;
    };

    struct Configuration {
        bool IsUnderGdpr = false;
    };

    using StartOutcome = std::expected<Configuration, QdAdError>;

    virtual void SetPausesGame(bool pauses) = 0;
    virtual void SetUserIdentifier(const std::string& identifier) = 0;

    /// Answers through `Started`.
    virtual void Start(const StartOptions& options) = 0;

    /// None until it has started.
    virtual std::optional<Configuration> CurrentConfiguration() const = 0;
    virtual void ShowConsentFormAgain() = 0;
    /// Readies the next part of what `ShowConsentFormAgain` shows, for the frames before the one that asks for it. False once
    /// none is left.
    virtual bool PrepareConsentForm() = 0;
    virtual std::string ConsentString(const std::string& key) const = 0;
    virtual void ShowDebugger() = 0;

    virtual Ref<ISdkAd> Interstitial() const = 0;
    virtual Ref<ISdkAd> Rewarded() const = 0;

    Event<StartOutcome> Started{this};
    Event<std::optional<QdAdError>> ConsentCompleted{this};
};

/// The device's connection, as the consent probe uses it.
class IAdsNetwork : public IHttpHandler {
public:
    virtual bool IsInternetReachable() const = 0;
};

struct AdsEndpoints {
    std::string ConsentServiceUrl;
    std::string PrivacyPolicyUrl;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
