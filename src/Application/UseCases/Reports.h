#pragma once

#include "Application/IAnalytics.h"
#include "Domain/Economy/Shortfall.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <string>
#include <type_traits>

namespace Quandrel::Games::Vtx {

// Analytics reports that several use cases make.

/// Runs a purchase, and reports it when the player cannot afford it.
template <class Buy>
    requires AnswersShortfall<std::invoke_result_t<Buy&>>
auto ReportingShortfall(IAnalytics& analytics, const std::string& sku, VirtualCcySpendSite site, Buy buy) {
    auto bought = buy();
    if (!bought) {
        analytics.InsufficientVirtualCcy(sku, site);
    }
    return bought;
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
