/*
 * Holds the pointer to the current clock, at first the system's, which a ManualClock replaces
 * while it lives.
 */
#include "Quandrel.Core/Time/Clock.h"

#include <chrono>

namespace Quandrel {

namespace {

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override { return DateTime::UnixEpoch + SinceEpochOf<std::chrono::system_clock>(); }
    TimeSpan Monotonic() const override { return SinceEpochOf<std::chrono::steady_clock>(); }

private:
    template <class Source>
    static TimeSpan SinceEpochOf() {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
        // Rounds towards zero to ticks of 100 ns: 1,250 ns become 12 ticks.
        return TimeSpan::FromTicks(std::chrono::duration_cast<Ticks>(Source::now().time_since_epoch()).count());
    }
};

// Logging reads the clock up to the very end of the process.
[[clang::no_destroy]] constinit const SystemClock systemClock{};
// Initialised at compile time, so constructors of static objects can already read the time.
constinit std::atomic<const Clock*> current = &systemClock;

} // namespace

const Clock& Clock::Current() {
    return *current;
}

// Remembers the clock it replaces, so nested manual clocks must go in the reverse order of their
// making.
ManualClock::ManualClock(DateTime utcNow) : utcTicks(utcNow.Ticks()), replaced(current.exchange(this)) {}

ManualClock::~ManualClock() {
    current = replaced;
}

void ManualClock::Advance(TimeSpan span) {
    utcTicks += span.Ticks();
    elapsedTicks += span.Ticks();
}

DateTime UtcClock::MinValue() {
    // An unspecified kind converts as local time, so the value depends on the device's zone: at an
    // offset of -5 hours it is 05:00 of the first day, while east of Greenwich it saturates at
    // tick zero. It is computed once and then stays.
    static const DateTime value = DateTime::MinValue.ToUniversalTime();
    return value;
}

DateTime UtcClock::MaxValue() {
    static const DateTime value = DateTime::MaxValue.ToUniversalTime();
    return value;
}

} // namespace Quandrel
