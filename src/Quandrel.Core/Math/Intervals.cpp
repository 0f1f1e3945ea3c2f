/*
 * Compares float intervals bound by bound within the default tolerance, and writes intervals with
 * square brackets for included ends and round ones for excluded ends.
 */
#include "Quandrel.Core/Math/Intervals.h"

#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Text/Format.h"

namespace Quandrel {

bool FClosedInterval::RoughlyEquals(FClosedInterval other) const {
    // Qualified, because the member of the same name hides the free function.
    return Quandrel::RoughlyEquals(Min, other.Min) && Quandrel::RoughlyEquals(Max, other.Max);
}

std::string FClosedInterval::ToString() const {
    return Format("[{0},{1}]", Min, Max);
}

std::string FOpenInterval::ToString() const {
    return Format("({0},{1})", Min, Max);
}

std::string IClosedInterval::ToString() const {
    return Format("[{0},{1}]", Min, Max);
}

} // namespace Quandrel
