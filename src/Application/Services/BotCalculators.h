#pragma once

#include "Quandrel.Core/Math/Intervals.h"

namespace Quandrel::Games::Vtx {

/// Finds the levels from which an opponent is drawn.
struct BotLevelCalculator {
    /// The slice of the levels that matches the rank's place among the ranks.
    static IClosedInterval Calculate(int rank, IClosedInterval rankRange, IClosedInterval levelRange);
};

/// Finds the skill ratings, from 0 to 1, from which an opponent's is drawn.
class BotRatingCalculator {
public:
    /// Both ends of a junior's range rise with the trophies, each along its own curve and up to its own peak.
    static BotRatingCalculator CreateFor_Juniors(int trophyCount, FClosedInterval peakTrophies, float minExp, float maxExp,
                                                 FClosedInterval minRange, FClosedInterval maxRange);
    static BotRatingCalculator CreateFor_Pros(FClosedInterval range) { return BotRatingCalculator(range); }

    /// The slice of the ratings that matches the rank's place among the ranks.
    FClosedInterval Calculate(int rank, IClosedInterval rankRange) const;

private:
    explicit BotRatingCalculator(FClosedInterval range) : botRatingRange(range) {}

    FClosedInterval botRatingRange;
};

} // namespace Quandrel::Games::Vtx
