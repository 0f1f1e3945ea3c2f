/*
 * Gives a bot a range of levels or ratings by its rank: the whole range is cut into equal slices,
 * and the lowest rank gets the slice at Min. For juniors, the trophy count first sets the range
 * that is to be cut.
 */
#include "Application/Services/BotCalculators.h"

#include <algorithm>
#include <cmath>

namespace Quandrel::Games::Vtx {

namespace {

/// Cuts the range into one equal slice for each rank.
FClosedInterval Slice(int rank, IClosedInterval rankRange, FClosedInterval range) {
    const auto edge = [&](int index) {
        return static_cast<float>(index) / static_cast<float>(rankRange.Length()) * (range.Max - range.Min) + range.Min;
    };
    // With ranks from 1, a Length of 4 and a range of 0 to 100, rank 2 has index 1 and gets 25 to
    // 50.
    const int index = rank - rankRange.Min;
    return {edge(index), edge(index + 1)};
}

float AlongCurve(int trophyCount, float peak, float exponent, FClosedInterval range) {
    // A peak of 0 counts as reached, which also avoids dividing by zero.
    const float progress = peak == 0 ? 1 : std::clamp(static_cast<float>(trophyCount) / peak, 0.0f, 1.0f);
    const float value = range.Min + (range.Max - range.Min) * std::pow(progress, exponent);
    // The bounds are sorted because a range may fall from Min to Max, and std::clamp needs them in
    // order.
    return std::clamp(value, std::min(range.Min, range.Max), std::max(range.Min, range.Max));
}

} // namespace

IClosedInterval BotLevelCalculator::Calculate(int rank, IClosedInterval rankRange, IClosedInterval levelRange) {
    const FClosedInterval slice =
        Slice(rank, rankRange, {static_cast<float>(levelRange.Min), static_cast<float>(levelRange.Max)});
    return {static_cast<int>(std::lrint(slice.Min)), static_cast<int>(std::lrint(slice.Max))};
}

BotRatingCalculator BotRatingCalculator::CreateFor_Juniors(int trophyCount, FClosedInterval peakTrophies, float minExp,
                                                           float maxExp, FClosedInterval minRange, FClosedInterval maxRange) {
    const float low = AlongCurve(trophyCount, peakTrophies.Min, minExp, minRange);
    const float high = AlongCurve(trophyCount, peakTrophies.Max, maxExp, maxRange);
    // The two curves are independent and may cross, so high is raised to low if need be.
    return BotRatingCalculator({low, std::max(low, high)});
}

FClosedInterval BotRatingCalculator::Calculate(int rank, IClosedInterval rankRange) const {
    return Slice(rank, rankRange, botRatingRange);
}

} // namespace Quandrel::Games::Vtx
