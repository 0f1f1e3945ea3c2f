#pragma once

#include "Domain.Static/Models/Season.h"
#include "Quandrel.Core/Lifetime/Frozen.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

struct SeasonHistoryEntry {
    int SeasonNum = 0;
    int TierReached = 1;
    int TokenCount = 0;
    std::optional<int> DayCompleted; ///< Whole days from the season's start.
    std::optional<int> DayVipPurchased;
    std::optional<DateTime> StartDate;

    bool operator==(const SeasonHistoryEntry&) const = default;
};

/// One record per season played. It has no change flag: the season marks itself whenever it writes here.
class SeasonHistory {
public:
    /// Throws when two entries are for the same season.
    explicit SeasonHistory(Frozen<std::vector<SeasonHistoryEntry>> entries);

    const std::vector<SeasonHistoryEntry>& Entries() const { return *entries; }
    /// The entries as they are now, sharing what the last state did when none has changed since.
    const Frozen<std::vector<SeasonHistoryEntry>>& State() const { return entries; }
    bool WasVip(int seasonNum) const;

    void Update(const Season& season, int tokenCount, const SeasonTier& tier, std::optional<DateTime> startDate,
                TimeSpan elapsed);
    void PurchasedVipStatus(const Season& season, TimeSpan elapsed);

private:
    Frozen<std::vector<SeasonHistoryEntry>> entries; ///< Changed through `Edit`, so that the states made before keep theirs.
};

} // namespace Quandrel::Games::Vtx
