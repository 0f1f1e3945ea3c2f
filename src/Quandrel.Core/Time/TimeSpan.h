/*
 * Keeps a duration as one signed 64-bit tick count, from which the parts and totals are computed
 * on demand. The From functions that take a double share the range check and rounding in
 * FromMilliseconds, while addition, subtraction and negation check for overflow and throw instead
 * of wrapping. The throwing functions are not constexpr, so a constant expression that goes out of
 * range does not compile.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quandrel {

/// A signed length of time, counted in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    constexpr TimeSpan() = default;
    // Parts may exceed their usual range and carry over: TimeSpan(1, 90, 0) is two and a half
    // hours.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    // These round to the nearest millisecond, halves away from zero, and throw for NaN or a count beyond the range.
    static constexpr TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000.0); }
    static constexpr TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000.0); }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000.0); }
    static constexpr TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000.0); }
    static constexpr TimeSpan FromMilliseconds(double milliseconds) {
        constexpr auto Limit = static_cast<double>(INT64_MAX / TicksPerMillisecond);
        // The negated test also catches NaN, and it must come before the cast, which is undefined
        // for values that do not fit.
        if (!(milliseconds >= -Limit && milliseconds <= Limit)) {
            RejectCount(milliseconds);
        }
        // The cast cuts towards zero, so half is added away from zero first: 1.5 becomes 2 ms and
        // -1.5 becomes -2 ms, while 0.4 ms becomes nothing.
        return TimeSpan(static_cast<std::int64_t>(milliseconds + (milliseconds < 0 ? -0.5 : 0.5)) * TicksPerMillisecond);
    }

    constexpr std::int64_t Ticks() const { return ticks; }

    // The parts cut towards zero and share the sign of the whole: minus 90 minutes has Hours() -1
    // and Minutes() -30, while TotalHours() is -1.5.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return In(TicksPerDay); }
    constexpr double TotalHours() const { return In(TicksPerHour); }
    constexpr double TotalMinutes() const { return In(TicksPerMinute); }
    constexpr double TotalSeconds() const { return In(TicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(TicksPerMillisecond); }

    /// The length without its sign.
    constexpr TimeSpan Duration() const { return ticks < 0 ? -*this : *this; }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    /// Reads the form that ToString writes.
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr auto operator<=>(const TimeSpan&) const = default;
    // Goes through the checked subtraction, so negating MinValue throws, as its positive
    // counterpart does not fit. Duration() of MinValue throws for the same reason.
    constexpr TimeSpan operator-() const { return TimeSpan() - *this; }
    // The sum is complete before the assignment, so an overflow leaves this value unchanged.
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    constexpr TimeSpan operator+(TimeSpan other) const {
        TimeSpan sum;
        // The builtin reports overflow without undefined behaviour, which a plain signed addition
        // would have.
        if (__builtin_add_overflow(ticks, other.ticks, &sum.ticks)) {
            RejectOverflow();
        }
        return sum;
    }

    constexpr TimeSpan operator-(TimeSpan other) const {
        TimeSpan difference;
        if (__builtin_sub_overflow(ticks, other.ticks, &difference.ticks)) {
            RejectOverflow();
        }
        return difference;
    }

    TimeSpan operator*(double factor) const;

private:
    // Private, so that a bare tick count has to come in through FromTicks, where the unit is
    // named.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    constexpr double In(std::int64_t unit) const { return static_cast<double>(ticks) / static_cast<double>(unit); }

    [[noreturn]] static void RejectCount(double count);
    [[noreturn]] static void RejectOverflow();

    std::int64_t ticks = 0;
};

// Defined out here because the class is not yet complete inside its own body, where a constexpr
// member of its type is not allowed.
inline constexpr TimeSpan TimeSpan::Zero{};
inline constexpr TimeSpan TimeSpan::MinValue = FromTicks(INT64_MIN);
inline constexpr TimeSpan TimeSpan::MaxValue = FromTicks(INT64_MAX);

/// Short ways to write a duration.
namespace QdTime {

// Fractions are welcome down to a millisecond: Secs(0.5) is 500 ms.
constexpr TimeSpan Ms(double count) {
    return TimeSpan::FromMilliseconds(count);
}

constexpr TimeSpan Secs(double count) {
    return TimeSpan::FromSeconds(count);
}

constexpr TimeSpan Mins(double count) {
    return TimeSpan::FromMinutes(count);
}

} // namespace QdTime

} // namespace Quandrel
