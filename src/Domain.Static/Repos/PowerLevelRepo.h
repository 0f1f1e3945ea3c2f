/*
 * Offers power levels by number or by points over a borrowed table, and keeps direct references to
 * its two flagged rows.
 */
#pragma once

#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/PowerLevel.h"
#include "Domain.Static/Repos/Repo.h"
#include "Domain.Static/Repos/ThresholdIndex.h"

#include <span>

namespace Quandrel::Games::Vtx {

/// Looks up the power levels.
class PowerLevelRepo : public Repo<PowerLevel> {
public:
    explicit PowerLevelRepo(std::span<const PowerLevel> rows = PowerLevelData::All());

    // Throws std::invalid_argument for a number without a row, where TryGet gives null.
    const PowerLevel& Item(int number) const;
    const PowerLevel* TryGet(int number) const;
    const PowerLevel& MaxPowerLevel() const { return maxPowerLevel; }
    const PowerLevel& MinPowerLevel() const { return minPowerLevel; }
    const PowerLevel& GetPowerLevelForPowerPoints(int count) const;

private:
    // Refers to a row of the table, so it needs the rows to outlive the repo.
    const PowerLevel& maxPowerLevel;
    const PowerLevel& minPowerLevel;
    ThresholdIndex<PowerLevel> levelsByPoints;
};

using IPowerLevelRepo = PowerLevelRepo;

} // namespace Quandrel::Games::Vtx
