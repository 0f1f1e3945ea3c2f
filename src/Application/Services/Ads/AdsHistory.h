#pragma once

#include "Domain.Static/Models/AdPlacement.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

/// What one placement has shown today.
struct PlacementHistory {
    AdPlacement Placement{};
    std::optional<DateTimeOffset> DelayUntil; ///< No advert before this time; it outlasts the day.
    std::optional<DateTimeOffset> LastShown;
    int MatchesCompletedSinceLastWatch = 0;
    int WatchCountToday = 0;

    void Watched();
    void MatchCompleted();
    void StartNewDay();

    /// Drops a delay that has passed, and shortens one that only a changed clock can explain.
    void ValidateDelayUntil();

    bool operator==(const PlacementHistory&) const = default;
};

/// The day's adverts and matches, by which further adverts are paced.
struct AdsHistory {
    std::vector<PlacementHistory> Histories;
    int MatchesCompletedToday = 0;

    /// Adds an empty history for a placement that has none.
    PlacementHistory& Get(AdPlacement placement);
    const PlacementHistory* TryGet(AdPlacement placement) const;

    void MatchCompleted();
    void StartNewDay();

    bool operator==(const AdsHistory&) const = default;
};

/// Keeps the history between runs.
class IAdsRegulatorStorage : public virtual Object {
public:
    /// An empty history when none is stored.
    virtual AdsHistory Load() = 0;
    virtual void Save(const AdsHistory& history) = 0;
};

} // namespace Quandrel::Games::Vtx
