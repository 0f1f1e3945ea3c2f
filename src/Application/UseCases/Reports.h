#pragma once

#include "Application/IAnalytics.h"
#include "Domain/DomainExceptions.h"
#include "Domain/Economy/Shortfall.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <expected>
#include <string>

namespace Quandrel::Games::Vtx {

// Analytics reports that several use cases make.

template <class T>
constexpr bool IsShortfallResult = false;
template <class T>
constexpr bool IsShortfallResult<std::expected<T, Shortfall>> = true;

/// Runs a purchase, and reports it when the player cannot afford it: when it gives back a shortfall, or else throws one.
template <class Buy>
auto ReportingShortfall(IAnalytics& analytics, const std::string& sku, VirtualCcySpendSite site, Buy buy) {
    if constexpr (IsShortfallResult<decltype(buy())>) {
        auto result = buy();
        if (!result) {
            analytics.InsufficientVirtualCcy(sku, site);
        }
        return result;
    } else {
        try {
            return buy();
        } catch (const InsufficientFundsException&) {
            analytics.InsufficientVirtualCcy(sku, site);
            throw;
        }
    }
}

inline void ReportTierUp(IAnalytics& analytics, const UserProfile& profile) {
    analytics.TierUp(profile.SeasonDay(), profile.SeasonNum(), profile.SeasonTier().Number,
                     profile.Challenges_Season().Actives());
}

/// Whole days since an event began.
inline int EventDay(DateTime startTime) {
    return (UtcClock::Now() - startTime).Days();
}

} // namespace Quandrel::Games::Vtx
