/*
 * Lets the ad service start a mediator, prepare and show two kinds of advert, and hear of revenue
 * and availability through events.
 */
#pragma once

#include "Application/Messages/AdMessages.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/TimeSpan.h"
#include "Quandrel.Games.Core/Events/Event.h"

namespace Quandrel::Games::Vtx {

/// The platform's source of adverts.
class IAdMediationAdapter : public virtual Object {
public:
    virtual bool CanRequestAds() const = 0;
    virtual bool IsInterstitialAdReady() const = 0;
    virtual bool IsRewardedAdReady() const = 0;

    // Can be called again after it has succeeded, as AdsService does so before each rewarded
    // advert.
    virtual Task<> Initialise(Ref<IScope> scope, TimeSpan timeout) = 0;
    virtual void PrepareInterstitialAd() = 0;
    virtual void PrepareRewardedAd() = 0;

    /// Answers whether the advert was displayed.
    virtual Task<bool> ShowInterstitialAd(AdPlacement placement) = 0;
    // Has no result to report: completing counts as watched, so an advert that was cancelled or
    // not shown has to end in an exception.
    virtual Task<> ShowRewardedAd(AdPlacement placement, TimeSpan loadTimeout) = 0;

    virtual IEvent<AdRevenue>& AdRevenueReported() = 0;
    virtual IEvent<>& InterstitialAd_Available() = 0;
    virtual IEvent<>& InterstitialAd_Unavailable() = 0;
    virtual IEvent<>& RewardedAd_Available() = 0;
    virtual IEvent<>& RewardedAd_Unavailable() = 0;
};

} // namespace Quandrel::Games::Vtx
