#pragma once

#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"

namespace Quandrel::Games::Vtx {

struct PowerLevel;

/// A character's power level and the points collected towards the next.
struct PowerModel {
    bool IsMaxedOut = false;
    int Level = 0;
    int Max = 0; ///< At the highest level, its threshold.
    Text MaxText;
    int Progress = 0; ///< At the highest level, all the character's points.

    bool IsLevelComplete() const { return !IsMaxedOut && Progress >= Max; }
    float ProgressPct() const;
    Text ProgressText() const;
};

/// Builds the power meter's model from the design table's level and a count of points.
class PowerModelBuilder final : public virtual Object {
public:
    /// The highest level's text is found once, as a pack's models take one for each of its dozens of points.
    explicit PowerModelBuilder(Ref<ITextProvider> textProvider) : maxText(textProvider->Get("meta.max")) {}

    PowerModel Build(const PowerLevel& powerLevel, int powerPointsCount) const;

private:
    Text maxText;
};

using IPowerModelBuilder = PowerModelBuilder;

} // namespace Quandrel::Games::Vtx
