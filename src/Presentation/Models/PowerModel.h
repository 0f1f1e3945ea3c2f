#pragma once

#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"

#include <utility>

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
    explicit PowerModelBuilder(Ref<ITextProvider> textProvider) : textProvider(std::move(textProvider)) {}

    PowerModel Build(const PowerLevel& powerLevel, int powerPointsCount) const;

private:
    Ref<ITextProvider> textProvider;
};

using IPowerModelBuilder = PowerModelBuilder;

} // namespace Quandrel::Games::Vtx
