#pragma once

#include "Client.Platforms.Desktop/Answers.h"
#include "Client.Platforms.Desktop/Card/CardHost.h"
#include "Client.Platforms.Desktop/WatchedOutcome.h"
#include "Infrastructure/Ads/Sdk/AdsSdk.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"

#include <optional>
#include <string>
#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

/// A source of adverts that are cards of a couple of seconds, with a consent form that answers itself.
class StandInAdsSdk final : public Infrastructure::IAdsSdk {
public:
    StandInAdsSdk(Ref<GameSettings> settings, Ref<CardHost> cards, Ref<TextProvider> texts);

    // It never pauses the game, identifies nobody and has nothing to debug.
    void SetPausesGame(bool) override {}
    void SetUserIdentifier(const std::string&) override {}
    void ShowDebugger() override {}

    void Start(const StartOptions& options) override { Connect(options.ConsentPlatform).SurfaceErrors(); }
    std::optional<Configuration> CurrentConfiguration() const override { return configuration; }
    void ShowConsentFormAgain() override { ShowConsentForm().SurfaceErrors(); }
    bool PrepareConsentForm() override { return cards->Prepare(ConsentCard()); }
    std::string ConsentString(const std::string&) const override { return hasConsent ? "1" : "0"; }

    Ref<Infrastructure::ISdkAd> Interstitial() const override { return interstitial; }
    Ref<Infrastructure::ISdkAd> Rewarded() const override { return rewarded; }

private:
    Task<> Connect(bool asksForConsent);
    Task<> ShowConsentForm();
    CardContent ConsentCard() const;
    void RecordConsent(StandInOutcome answer);

    Ref<GameSettings> settings;
    Ref<WatchedOutcome> start;
    Ref<WatchedOutcome> consent;
    Ref<CardHost> cards;
    Ref<TextProvider> texts;
    Ref<Infrastructure::ISdkAd> interstitial;
    Ref<Infrastructure::ISdkAd> rewarded;
    std::optional<Configuration> configuration;
    bool hasConsent = false;
};

/// Answers the probe of the consent service.
class StandInAdsNetwork final : public Infrastructure::IAdsNetwork {
public:
    explicit StandInAdsNetwork(const Ref<GameSettings>& settings);

    bool IsInternetReachable() const override { return online->Get(); }
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token) override;

private:
    Ref<WatchedFlag> online;
    Ref<WatchedOutcome> consent;
};

} // namespace Quandrel::Games::Vtx::Desktop
