#pragma once

#include "Quandrel.Core/Time/TimeSpan.h"

namespace Quandrel {

/// Monotonic time less the time that the app spent in the background, where the main thread makes no pass and so whatever
/// waits for one cannot move. Time-outs are measured with it: a request that needs a pass or two more is not given up for
/// time in which the app was away.
class RunningTime {
public:
    static TimeSpan Now();

    /// The engine says when the app goes to the background and when it returns.
    static void SetSuspended(bool suspended);
};

} // namespace Quandrel
