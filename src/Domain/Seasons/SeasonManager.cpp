/*
 * Points at the current season's row in the repo, beginning with season 1.
 */
#include "Domain/Seasons/SeasonManager.h"

#include "Quandrel.Core/Logging/QdLog.h"

#include <exception>
#include <utility>

namespace Quandrel::Games::Vtx {

// Initial reads seasonRepo, so that member must stay declared before current.
SeasonManager::SeasonManager(Ref<ISeasonRepo> seasonRepo) : seasonRepo(std::move(seasonRepo)), current(&Initial()) {}

const Season& SeasonManager::Initial() const {
    return seasonRepo->Item(1);
}

void SeasonManager::Initialise(int seasonNumber) {
    try {
        current = &seasonRepo->Item(seasonNumber);
    } catch (...) {
        QdLog::Error("Unable to initialise the SeasonManager.",
                     {Arg::Int("seasonNumber", seasonNumber), Arg::Exception(std::current_exception())});
        throw;
    }
}

const Season* SeasonManager::TryAdvance(TimeSpan timeInSeason) {
    // A season without a Duration stops here. With a duration of 30 days, 29 days gives null and
    // exactly 30 moves on.
    if (!current->Duration || timeInSeason < *current->Duration) {
        return nullptr;
    }

    // Goes one season per call, however much time has passed; without a successor, current stays
    // put.
    const Season* next = seasonRepo->TryGet(current->Number + 1);
    if (next) {
        current = next;
    }
    return next;
}

void SeasonManager::ManuallyAdvance(const Season& newSeason) {
    current = &seasonRepo->Item(newSeason.Number);
}

} // namespace Quandrel::Games::Vtx
