/*
 * Keeps the day's counts of matches and adverts, in total and for each placement. The counts live
 * in memory only: whoever holds the history loads and saves it. Additions go through
 * SaturatingAdd, so that a count does not wrap round.
 */
#include "Application/Services/Ads/AdsHistory.h"

#include "Domain.Static/Repos/Lookup.h"
#include "Domain/History/UserHistory.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Time/Clock.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {

void PlacementHistory::Watched() {
    LastShown = UtcOffset::Now();
    MatchesCompletedSinceLastWatch = 0;
    WatchCountToday = SaturatingAdd(WatchCountToday, 1);
}

void PlacementHistory::MatchCompleted() {
    // A placement that has shown nothing since the day began stays at 0, because StartNewDay
    // clears LastShown.
    if (LastShown) {
        MatchesCompletedSinceLastWatch = SaturatingAdd(MatchesCompletedSinceLastWatch, 1);
    }
}

// Fields not named in the assignment fall back to their defaults, and so will a field added later.
void PlacementHistory::StartNewDay() {
    *this = {.Placement = Placement, .DelayUntil = DelayUntil};
}

void PlacementHistory::ValidateDelayUntil() {
    constexpr TimeSpan MaxDelay = TimeSpan::FromDays(2);
    const DateTimeOffset now = UtcOffset::Now();
    // At noon on Wednesday, a delay until Tuesday is dropped, one until Thursday stays, and one
    // until Saturday becomes Friday noon.
    if (!DelayUntil || *DelayUntil < now) {
        DelayUntil.reset();
    } else if (*DelayUntil > now + MaxDelay) {
        // Only a clock that was put back explains so long a wait; the time keeps the offset it was stored with.
        DelayUntil->UtcDateTime = (now + MaxDelay).UtcDateTime;
    }
}

// The reference points into the vector, so a later call that adds a placement can invalidate it.
PlacementHistory& AdsHistory::Get(AdPlacement placement) {
    PlacementHistory* history = Lookup::Find(Histories, &PlacementHistory::Placement, placement);
    return history ? *history : Histories.emplace_back(PlacementHistory{.Placement = placement});
}

const PlacementHistory* AdsHistory::TryGet(AdPlacement placement) const {
    return Lookup::Find(Histories, &PlacementHistory::Placement, placement);
}

void AdsHistory::MatchCompleted() {
    MatchesCompletedToday = SaturatingAdd(MatchesCompletedToday, 1);
    std::ranges::for_each(Histories, &PlacementHistory::MatchCompleted);
}

void AdsHistory::StartNewDay() {
    MatchesCompletedToday = 0;
    std::ranges::for_each(Histories, &PlacementHistory::StartNewDay);
}

} // namespace Quandrel::Games::Vtx
