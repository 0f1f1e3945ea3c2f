#include "Quandrel.Core/Async/RunningTime.h"

#include "Quandrel.Core/Time/Clock.h"

#include <mutex>
#include <optional>
#include <utility>

namespace Quandrel {

namespace {

struct Suspensions {
    std::mutex Mutex;
    /// The monotonic time at which the current suspension began, if there is one.
    std::optional<TimeSpan> Since;
    /// The length of those that have ended.
    TimeSpan Total;
};

Suspensions& TheSuspensions() {
    static Suspensions suspensions;
    return suspensions;
}

} // namespace

TimeSpan RunningTime::Now() {
    const TimeSpan now = Clock::Current().Monotonic();

    Suspensions& suspensions = TheSuspensions();
    const std::lock_guard lock(suspensions.Mutex);
    return suspensions.Since.value_or(now) - suspensions.Total;
}

void RunningTime::SetSuspended(bool suspended) {
    const TimeSpan now = Clock::Current().Monotonic();

    Suspensions& suspensions = TheSuspensions();
    const std::lock_guard lock(suspensions.Mutex);
    if (suspended && !suspensions.Since) {
        suspensions.Since = now;
    } else if (!suspended && suspensions.Since) {
        suspensions.Total += now - *std::exchange(suspensions.Since, std::nullopt);
    }
}

} // namespace Quandrel
