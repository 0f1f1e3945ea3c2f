/*
 * Builds a power meter whose Progress and Max change meaning at the highest level, and reads them
 * back accordingly.
 */
#include "Presentation/Models/PowerModel.h"

#include "Domain.Static/Models/PowerLevel.h"
#include "Quandrel.Core/Math/Numbers.h"

namespace Quandrel::Games::Vtx {

float PowerModel::ProgressPct() const {
    return IsMaxedOut ? 0 : Collar(OverF(Progress, Max), 0, 1);
}

Text PowerModel::ProgressText() const {
    // At the highest level, Progress is a total and Max the threshold: 620 points over a threshold
    // of 500 show 120 before the slash.
    return IsMaxedOut ? Format("{0}/{1}", Progress - Max, MaxText) : Format("{0}/{1}", Progress, Max);
}

PowerModel PowerModelBuilder::Build(const PowerLevel& powerLevel, int powerPointsCount) const {
    const bool isMax = powerLevel.IsMaxPowerLevel;
    return {.IsMaxedOut = isMax,
            .Level = powerLevel.Number,
            .Max = isMax ? powerLevel.PowerPointsRange.Min : powerLevel.PowerPointsLength(),
            .MaxText = maxText,
            .Progress = isMax ? powerPointsCount : powerLevel.GetProgress(powerPointsCount)};
}

} // namespace Quandrel::Games::Vtx
