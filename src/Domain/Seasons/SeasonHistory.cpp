/*
 * Keeps season records that are looked up by season number, which the constructor requires to be
 * unique. Update creates or refreshes an entry, while PurchasedVipStatus only writes to an
 * existing one, so the entry must be there before a purchase is recorded.
 */
#include "Domain/Seasons/SeasonHistory.h"

#include "Domain.Static/Repos/Lookup.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Quandrel::Games::Vtx {

SeasonHistory::SeasonHistory(Frozen<std::vector<SeasonHistoryEntry>> entries) : entries(std::move(entries)) {
    // The parameter of the same name has been moved from, so the check must read the member
    // through this.
    for (const SeasonHistoryEntry& entry : *this->entries) {
        if (std::ranges::count(*this->entries, entry.SeasonNum, &SeasonHistoryEntry::SeasonNum) > 1) {
            throw std::invalid_argument(
                fmt::format("SeasonHistory has more than one entry for Season number: {}.", entry.SeasonNum));
        }
    }
}

bool SeasonHistory::WasVip(int seasonNum) const {
    const SeasonHistoryEntry* entry = Lookup::Find(*entries, &SeasonHistoryEntry::SeasonNum, seasonNum);
    // Tests whether a day is recorded, not its value, so a purchase on day 0 counts.
    return entry && entry->DayVipPurchased;
}

void SeasonHistory::Update(const Season& season, int tokenCount, const SeasonTier& tier, std::optional<DateTime> startDate,
                           TimeSpan elapsed) {
    std::vector<SeasonHistoryEntry>& all = entries.Edit();
    SeasonHistoryEntry* entry = Lookup::Find(all, &SeasonHistoryEntry::SeasonNum, season.Number);
    if (!entry) {
        entry = &all.emplace_back(SeasonHistoryEntry{.SeasonNum = season.Number});
    }

    entry->TierReached = tier.Number;
    entry->TokenCount = tokenCount;
    // The start date and completion day keep their first value, while tier and token count are
    // overwritten on each call. A null startDate leaves the field open for a later call.
    if (!entry->StartDate) {
        entry->StartDate = startDate;
    }
    if (!entry->DayCompleted && tier.IsMaxTier) {
        entry->DayCompleted = elapsed.Days();
    }
}

void SeasonHistory::PurchasedVipStatus(const Season& season, TimeSpan elapsed) {
    if (SeasonHistoryEntry* entry = Lookup::Find(entries.Edit(), &SeasonHistoryEntry::SeasonNum, season.Number)) {
        entry->DayVipPurchased = elapsed.Days();
    } else {
        QdLog::Warning(fmt::format("SeasonHistory does not contain an entry for Season number: {}. Ignoring.", season.Number));
    }
}

} // namespace Quandrel::Games::Vtx
