#pragma once

#include "Application/Exceptions.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <string>

namespace Quandrel::Games::Vtx {

class UserProfile;

class AdFailedToShowException : public QdApplicationException {
public:
    AdFailedToShowException() : QdApplicationException("Ad failed to show.") {}
};

class AdMediatorUnavailableException : public QdApplicationException {
public:
    explicit AdMediatorUnavailableException(const std::string& message = "Ad mediator unavailable.")
        : QdApplicationException(message) {}
};

class AdUnavailableException : public QdApplicationException {
public:
    explicit AdUnavailableException(const std::string& message = "Ad unavailable.") : QdApplicationException(message) {}
};

class UserCancelledRewardAdException : public QdApplicationException {
public:
    UserCancelledRewardAdException() : QdApplicationException("User cancelled watching reward ad.") {}
};

/// Loads and shows adverts.
class IAdProvider : public virtual Object {
public:
    virtual void PrepareInterstitialAd(AdPlacement placement) = 0;
    virtual void PrepareRewardedAd(AdPlacement placement) = 0;
    /// Answers whether an advert was shown.
    virtual Task<bool> ShowInterstitialAd(AdPlacement placement) = 0;
    /// Completes when the reward has been earned; fails with one of the exceptions above otherwise.
    virtual Task<> ShowRewardAd(AdPlacement placement, TimeSpan loadTimeout) = 0;
};

class IAdsInitialiser : public virtual Object {
public:
    virtual Task<> StartNewSession(Ref<UserProfile> userProfile) = 0;
};

/// Decides how often the player meets adverts.
class IAdsRegulator : public virtual Object {
public:
    virtual bool WillShowInterstitials() const = 0;
    virtual void AdShown(AdPlacement placement) = 0;
    virtual void DelayPlacementUntil(AdPlacement placement, DateTime delayUntil) = 0;
    virtual bool ShouldShowForPlacement(AdPlacement placement) const = 0;
    virtual void StartNewSession() = 0;
};

/// Tells the regulator of the matches and days by which it paces adverts.
class IAdsRegulatorSink : public virtual Object {
public:
    virtual void MatchLost() = 0;
    virtual void MatchWon() = 0;
    virtual void StartNewDay() = 0;
};

/// The platform's form for consent to personalised adverts.
class IAdsConsentAdapter : public virtual Object {
public:
    virtual bool CanShowConsentDialog() const = 0;
    virtual Task<> ShowConsentDialog() = 0;
    /// Readies the next part of the dialog that `ShowConsentDialog` shows, for the frames before the one that asks for it.
    /// False once none is left.
    virtual bool PrepareConsentDialog() = 0;
};

} // namespace Quandrel::Games::Vtx
