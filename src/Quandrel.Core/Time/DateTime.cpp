/*
 * Converts a tick count to and from calendar dates, the stored 64-bit form, Unix timestamps and
 * the device's local time. Date parts, ticks and sums outside the range throw through
 * RequireRange, whereas zone conversions clamp with Saturate. ToLocalTime and ToUniversalTime lean
 * on each other: the first converts its result back to learn whether it is the earlier of two
 * equal local times, and the second reads that mark.
 */
#include "Quandrel.Core/Time/DateTime.h"

#include "Quandrel.Core/Time/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <utility>

namespace Quandrel {

namespace {

// Ticks start at year 1 but std::chrono counts days from 1970; this is the distance, 719,162 days.
constexpr std::int64_t EpochDay = DateTime::UnixEpoch.Ticks() / TimeSpan::TicksPerDay;
// Also gives the mask for the ticks: UtcBit - 1 has bits 0 to 61 set.
constexpr std::int64_t UtcBit = std::int64_t{1} << 62;
constexpr std::int64_t LocalBit = INT64_MIN;

void RequireRange(std::int64_t value, std::int64_t min, std::int64_t max) {
    if (value < min || value > max) {
        throw std::out_of_range("The value is not a date and time of the years 1 to 9999.");
    }
}

std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
    // Day 719,163 becomes 1, which is 2 January 1970.
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - EpochDay));
}

std::int64_t DateTicks(int year, int month, int day) {
    RequireRange(year, 1, 9999);
    RequireRange(month, 1, 12);
    const auto yearMonth = std::chrono::year(year) / month;
    // The month is checked before this, as the length of the month is looked up from it: 29 for
    // February 2024, 28 for 2023.
    RequireRange(day, 1, static_cast<unsigned>((yearMonth / std::chrono::last).day()));
    return (std::chrono::sys_days(yearMonth / day).time_since_epoch().count() + EpochDay) * TimeSpan::TicksPerDay;
}

// Neither 24:00 nor a leap second of 60 is accepted.
std::int64_t TimeTicks(int hour, int minute, int second) {
    RequireRange(hour, 0, 23);
    RequireRange(minute, 0, 59);
    RequireRange(second, 0, 59);
    return TimeSpan(hour, minute, second).Ticks();
}

/// How far the device's zone is ahead of UTC at an instant, in ticks. Whole minutes, as ISO 8601 can write no more.
std::int64_t ZoneOffsetAt(std::int64_t utcTicks) {
    const std::time_t seconds = (utcTicks - DateTime::UnixEpoch.Ticks()) / TimeSpan::TicksPerSecond;
    std::tm local{};
    // The integer division drops odd seconds, so an offset of 1,172 s counts as 19 minutes. A
    // failed conversion counts as UTC.
    return localtime_r(&seconds, &local) != nullptr ? local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute : 0;
}

std::int64_t Saturate(std::int64_t ticks) {
    return std::clamp(ticks, DateTime::MinValue.Ticks(), DateTime::MaxValue.Ticks());
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks(DateTicks(year, month, day) + TimeTicks(hour, minute, second)), kind(kind) {}

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, int second) {
    return {year, month, day, hour, minute, second, DateTimeKind::Utc};
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    RequireRange(ticks, MinValue.ticks, MaxValue.ticks);
    return {ticks, kind};
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const std::int64_t storedTicks = binary & (UtcBit - 1);
    if ((binary & LocalBit) == 0) {
        return FromTicks(storedTicks, (binary & UtcBit) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    }

    // East of Greenwich the first hours of year 1 lie before tick zero in UTC, and are stored wrapped around.
    const bool isWrapped = storedTicks > UtcBit - TimeSpan::TicksPerDay;
    // One hour before tick zero is stored as 2^62 less an hour's ticks. MaxValue lies far below
    // that last day under 2^62, so no valid time is mistaken for a wrapped one.
    return FromTicks(isWrapped ? 0 : storedTicks, DateTimeKind::Utc).ToLocalTime();
}

std::int64_t DateTime::ToBinary() const {
    if (kind == DateTimeKind::Local) {
        // Storing the instant rather than the local ticks keeps the two passes of a repeated hour
        // apart.
        return ToUniversalTime().ticks | LocalBit;
    }
    return kind == DateTimeKind::Utc ? ticks | UtcBit : ticks;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).day()));
}

DateTime DateTime::SetTime(TimeSpan time) const {
    return SetTime(time.Hours(), time.Minutes(), time.Seconds(), time.Milliseconds());
}

// Keeps the kind but not the mark of a repeated hour, which belonged to the old time.
DateTime DateTime::SetTime(int hour, int minute, int second, int millisecond) const {
    RequireRange(millisecond, 0, 999);
    return {Date().ticks + TimeTicks(hour, minute, second) + millisecond * TimeSpan::TicksPerMillisecond, kind};
}

bool DateTime::IsToday() const {
    return Date() == UtcClock::Now().Date();
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) {
        return *this;
    }

    DateTime local{Saturate(ticks + ZoneOffsetAt(ticks)), DateTimeKind::Local};
    // With the mark still unset, a repeated time converts back as standard time, the later
    // instant. Where clocks go from +2 to +1 at 01:00 UTC, 00:30 UTC gives 02:30, which converts
    // back to 01:30 UTC; that is later, so this was the first 02:30.
    local.isFirstOfRepeatedHour = local.ToUniversalTime() > *this;
    return local;
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) {
        return *this;
    }

    // Around a change of the clocks a local time may happen twice or never; both count as standard time, unless
    // the value remembers the instant it was made from.
    const auto before = ZoneOffsetAt(ticks - TimeSpan::TicksPerDay);
    const auto after = ZoneOffsetAt(ticks + TimeSpan::TicksPerDay);
    const auto [standard, summer] = std::minmax(before, after);
    // Summer time must hold at the instant it yields, and standard time must fail there unless the
    // mark is set. For a skipped 02:30 between +1 and +2, standard gives 01:30 UTC, where +2
    // holds, and summer gives 00:30 UTC, where +1 holds; both fail, so standard is used.
    const bool isSummer =
        (isFirstOfRepeatedHour || ZoneOffsetAt(ticks - standard) != standard) && ZoneOffsetAt(ticks - summer) == summer;
    return {Saturate(ticks - (isSummer ? summer : standard)), DateTimeKind::Utc};
}

int DateTime::ToUnixTimestampInSeconds() const {
    // Rounds towards zero, so -1,500 ms gives -1. The largest result is 2,147,483,647, in January
    // 2038.
    const std::int64_t seconds = ToUnixTimestampInMilliSeconds() / 1000;
    if (!std::in_range<int>(seconds)) {
        throw std::overflow_error("The date does not fit a 32-bit timestamp.");
    }
    return static_cast<int>(seconds);
}

std::int64_t DateTime::ToUnixTimestampInMilliSeconds() const {
    return (ToUniversalTime() - UnixEpoch).Ticks() / TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Compares the span with the room left on each side, because adding first could overflow 64
    // bits for a very long span.
    RequireRange(span.Ticks(), MinValue.ticks - ticks, MaxValue.ticks - ticks);
    return {ticks + span.Ticks(), kind};
}

DateTime ToDateTimeFromUnixTimestampInSeconds(std::int64_t seconds) {
    // A double holds whole numbers exactly up to 2^53, well past the seconds or milliseconds of
    // year 9999.
    return DateTime::UnixEpoch.AddSeconds(static_cast<double>(seconds));
}

DateTime ToDateTimeFromUnixTimestampInMilliseconds(std::int64_t milliseconds) {
    return DateTime::UnixEpoch.AddMilliseconds(static_cast<double>(milliseconds));
}

} // namespace Quandrel
