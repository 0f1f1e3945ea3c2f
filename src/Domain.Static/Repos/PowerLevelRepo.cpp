/*
 * Finds power levels by number or by points; the flagged rows and the threshold index are set up
 * once, at construction.
 */
#include "Domain.Static/Repos/PowerLevelRepo.h"

#include "Domain.Static/Repos/Lookup.h"

namespace Quandrel::Games::Vtx {

// A table lacking either flag is refused with std::invalid_argument.
PowerLevelRepo::PowerLevelRepo(std::span<const PowerLevel> rows)
    : Repo(rows),
      maxPowerLevel(Lookup::Flagged(rows, &PowerLevel::IsMaxPowerLevel)),
      minPowerLevel(Lookup::Flagged(rows, &PowerLevel::IsMinPowerLevel)),
      levelsByPoints(rows, &PowerLevel::PowerPointsThreshold) {}

const PowerLevel& PowerLevelRepo::Item(int number) const {
    return Lookup::ByNumber(All(), "PowerLevel", number);
}

const PowerLevel* PowerLevelRepo::TryGet(int number) const {
    return Lookup::FindKeyed(All(), &PowerLevel::Number, number);
}

// A count equal to a threshold already reaches that row; one below them all gives the first row.
const PowerLevel& PowerLevelRepo::GetPowerLevelForPowerPoints(int count) const {
    return levelsByPoints.RowFor(count);
}

} // namespace Quandrel::Games::Vtx
