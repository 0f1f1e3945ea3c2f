/*
 * Joins three roles in one object: a service started with a scope, a session opened with a
 * profile, and a provider that prepares and shows adverts. The roles share the flags below, which
 * the event handlers read to decide whether revenue counts and whether the game may restart.
 */
#pragma once

#include "Application/Messages/AdMessages.h"
#include "Application/Messages/LifecycleMessages.h"
#include "Application/Services/Ads/Ads.h"
#include "Application/Services/Ads/IAdMediationAdapter.h"
#include "Application/Services/RunningService.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Time/TimeSpan.h"
#include "Quandrel.Games.Core/Device/PlatformAdapters.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx {

/// Shows adverts as the regulator allows, records what they earn, and keeps the game from restarting under one.
class AdsService final : public IAdsService, public IAdsInitialiser, public IAdProvider {
public:
    AdsService(Ref<IAdMediationAdapter> adapter, Ref<IAdsRegulator> regulator, Ref<IAdTrackingAuthAdapter> trackingAuth,
               Ref<IMessageBus> messageBus);

    void Start(const Ref<IScope>& serviceScope) override;
    Task<> StartNewSession(Ref<UserProfile> profile) override;

    void PrepareInterstitialAd(AdPlacement placement) override;
    void PrepareRewardedAd(AdPlacement placement) override;
    Task<bool> ShowInterstitialAd(AdPlacement placement) override;
    Task<> ShowRewardAd(AdPlacement placement, TimeSpan loadTimeout) override;

private:
    // Prompts at most once in the object's life, and only if the status is still undetermined.
    Task<> RequestTrackingAuthorization();
    // Needs both a mediator that accepts requests and the regulator's consent.
    bool CanShow(AdPlacement placement) const;

    void OnAdRevenueReported(const AdRevenue& revenue);
    void OnAppRestartRequested(const AppRestartRequested& request);
    void OnRewardedAdAvailable();
    void OnRewardedAdUnavailable();
    void AnnounceAvailability();

    Ref<IAdMediationAdapter> adapter;
    Ref<IAdsRegulator> regulator;
    Ref<IAdTrackingAuthAdapter> trackingAuth;
    Ref<IMessageBus> messageBus;
    Ref<IQdLogger> logger = QdLog::GetForType<AdsService>();
    // Weak, so the service does not itself keep the scope alive; it is locked when the mediator is
    // started.
    Weak<IScope> scope;
    // Null until the first StartNewSession.
    Ref<UserProfile> userProfile;
    // False while a session is starting, including a later one.
    bool initialised = false;
    // Covers loading as well as display.
    bool showingAd = false;
    bool trackingRequested = false;
};

} // namespace Quandrel::Games::Vtx
