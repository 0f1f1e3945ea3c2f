#pragma once

#include <string>

namespace Quandrel::Games::Vtx {

/// A rewarded advert was asked for and must load first.
struct LoadingRewardedAd {};

/// A rewarded advert is about to appear.
struct ShowingRewardedAd {};

struct RewardedAdAvailable {};

struct RewardedAdUnavailable {};

struct AdsAvailabilityUpdated {
    bool InterstitialAvailable = false;
    bool RewardedAvailable = false;
};

/// The player has been asked for permission to track, or need not be.
struct AdTrackingInitialised {};

/// What one advert earned.
struct AdRevenue {
    std::string AdPlatform;
    std::string CurrencyCode;
    double Revenue = 0;
};

struct AdRevenueReported : AdRevenue {};

} // namespace Quandrel::Games::Vtx
