#pragma once

#include "Quandrel.Core/Time/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quandrel {

struct Culture;

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

/// A date and time in the years 1 to 9999, counted in ticks of 100 ns. Comparison and subtraction ignore the kind.
/// Whatever would leave the range throws std::out_of_range.
class DateTime {
public:
    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;

    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    /// Reads ISO 8601. "Z" or an offset gives a UTC value; without either the kind is unspecified.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);

    /// The stored form: ticks in bits 0 to 61, bit 62 for UTC, bit 63 for a local time (whose ticks are then UTC).
    static DateTime FromBinary(std::int64_t binary);
    std::int64_t ToBinary() const;

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    constexpr DateTime WithKind(DateTimeKind newKind) const { return {ticks, newKind}; }

    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::TicksPerDay); }
    constexpr DateTime Date() const { return {ticks - TimeOfDay().Ticks(), kind}; }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime Tomorrow() const { return AddDays(1); }
    DateTime Yesterday() const { return AddDays(-1); }

    /// The same date at another time of day; whole days of the span are ignored.
    DateTime SetTime(TimeSpan time) const;
    DateTime SetTime(int hour, int minute, int second, int millisecond = 0) const;

    bool IsToday() const;
    bool IsBeforeTime(TimeSpan target) const { return TimeOfDay() < target; }
    bool IsBeforeTime(int hours, int minutes, int seconds) const { return IsBeforeTime({hours, minutes, seconds}); }

    // Both saturate at the ends of the range, and take an unspecified kind as the one converted from.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    int ToUnixTimestampInSeconds() const;
    std::int64_t ToUnixTimestampInMilliSeconds() const;

    std::string ToIso8601(int msPrecision = 3) const;

    /// A pattern of y M d H h m s f F t K z, or one of the letters d, T, G (the default), o and s.
    std::string ToString(std::string_view format, const Culture& culture) const;
    std::string ToString(std::string_view format = {}) const;

    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {}

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    bool isFirstOfRepeatedHour = false; ///< Tells apart the two instants that share a local time when the clocks go back.
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{3'652'059 * TimeSpan::TicksPerDay - 1, DateTimeKind::Unspecified};
inline constexpr DateTime DateTime::UnixEpoch{719'162 * TimeSpan::TicksPerDay, DateTimeKind::Utc};

DateTime ToDateTimeFromUnixTimestampInSeconds(std::int64_t seconds);
DateTime ToDateTimeFromUnixTimestampInMilliseconds(std::int64_t milliseconds);

/// An instant together with the offset from UTC at which it is shown.
struct DateTimeOffset {
    DateTime UtcDateTime;
    TimeSpan Offset;

    /// Reads ISO 8601 and keeps its offset; a text without one is a local time.
    static std::optional<DateTimeOffset> TryParse(std::string_view text);

    std::string ToIso8601(int msPrecision = 3) const;
    /// As a DateTime's pattern, of the time shown at the offset; z and K give the offset.
    std::string ToString(std::string_view format) const;

    DateTimeOffset operator+(TimeSpan span) const { return {UtcDateTime + span, Offset}; }

    bool operator==(const DateTimeOffset& other) const { return UtcDateTime == other.UtcDateTime; }
    auto operator<=>(const DateTimeOffset& other) const { return UtcDateTime <=> other.UtcDateTime; }
};

} // namespace Quandrel
