#pragma once

#include "Quandrel.Core/Time/DateTime.h"

#include <atomic>

namespace Quandrel {

/// The source of all time in the program. It is the system's clock unless a ManualClock exists.
class Clock {
public:
    virtual ~Clock() = default;

    static const Clock& Current();

    virtual DateTime UtcNow() const = 0;

    /// Time since an arbitrary start; it never steps back. Delays and timeouts are measured with it.
    virtual TimeSpan Monotonic() const = 0;
};

/// A clock that moves only when told to. It is the current clock for as long as it lives.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime utcNow = DateTime::Utc(2030, 1, 7, 12));
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock() override;

    DateTime UtcNow() const override { return DateTime::FromTicks(utcTicks, DateTimeKind::Utc); }
    TimeSpan Monotonic() const override { return TimeSpan::FromTicks(elapsedTicks); }

    void Advance(TimeSpan span);

    /// Changes the date as a player could, leaving monotonic time alone.
    void SetUtcNow(DateTime utcNow) { utcTicks = utcNow.Ticks(); }

private:
    std::atomic<std::int64_t> utcTicks;
    std::atomic<std::int64_t> elapsedTicks = 0;
    const Clock* replaced;
};

/// The current time for every time rule of the game, and the sentinels for a time that is not set.
struct UtcClock {
    static DateTime Now() { return Clock::Current().UtcNow(); }
    static DateTime MinValue();
    static DateTime MaxValue();
};

/// UtcClock's values with an offset of zero.
struct UtcOffset {
    static DateTimeOffset Now() { return {UtcClock::Now(), TimeSpan::Zero}; }
    static DateTimeOffset MinValue() { return {DateTime::MinValue.WithKind(DateTimeKind::Utc), TimeSpan::Zero}; }
    static DateTimeOffset MaxValue() { return {DateTime::MaxValue.WithKind(DateTimeKind::Utc), TimeSpan::Zero}; }
};

/// Measures monotonic time from its creation.
class Stopwatch {
public:
    TimeSpan Elapsed() const { return Clock::Current().Monotonic() - start; }
    void Restart() { start = Clock::Current().Monotonic(); }

private:
    TimeSpan start = Clock::Current().Monotonic();
};

} // namespace Quandrel
