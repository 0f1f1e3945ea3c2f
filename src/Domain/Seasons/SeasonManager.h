#pragma once

#include "Domain.Static/Models/Season.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Time/TimeSpan.h"

namespace Quandrel::Games::Vtx {

/// Knows which season is current and when the next one is due.
class SeasonManager : public virtual Object {
public:
    explicit SeasonManager(Ref<ISeasonRepo> seasonRepo);

    const Season& Initial() const;
    const Season& Current() const { return *current; }

    /// Throws for a season that does not exist.
    void Initialise(int seasonNumber);

    /// Moves on by one season and gives it, when the current one has run its time and has a successor.
    const Season* TryAdvance(TimeSpan timeInSeason);

    /// For the first season, which has no end and is left when the player asks.
    void ManuallyAdvance(const Season& newSeason);

private:
    Ref<ISeasonRepo> seasonRepo;
    const Season* current; ///< A row of `seasonRepo`.
};

using ISeasonManager = SeasonManager;
using ISeasonProvider = SeasonManager;

} // namespace Quandrel::Games::Vtx
