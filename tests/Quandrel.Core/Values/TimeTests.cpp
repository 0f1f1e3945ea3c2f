/*
 * Checks time spans, dates, their text forms, local time and the replaceable clock. A tick is 100
 * nanoseconds, which gives the seven decimals in the texts. Tests of local time first create a
 * Testing::TimeZone, so that their results don't depend on the machine's own zone. The clock test
 * ends its ManualClock by scope and then expects real time again.
 */
#include "Quandrel.Core/Json/JsonConvert.h"
#include "Quandrel.Core/Support/TimeZone.h"
#include "Quandrel.Core/Text/Culture.h"
#include "Quandrel.Core/Time/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <utility>

namespace Quandrel {
namespace {

TEST(TimeSpans, RoundToMillisecondsAndRefuseWhatDoesNotFit) {
    EXPECT_EQ(QdTime::Ms(0.4), TimeSpan::Zero);
    // Half a millisecond rounds away from zero, to 1 or -1, and a millisecond is 10,000 ticks.
    EXPECT_EQ(QdTime::Ms(0.5).Ticks(), 10'000);
    EXPECT_EQ(QdTime::Ms(-0.5).Ticks(), -10'000);
    EXPECT_THROW(QdTime::Secs(std::nan("")), std::invalid_argument);
    EXPECT_THROW(QdTime::Mins(1e30), std::overflow_error);
    EXPECT_THROW(TimeSpan::MaxValue + QdTime::Ms(1), std::overflow_error);
}

TEST(TimeSpans, ReadWhatTheyWrite) {
    // 26 hours are written as one day and two hours. Reading follows the same rule, so 25:00:00 is
    // refused below.
    EXPECT_EQ(TimeSpan::FromSeconds(26 * 3600 + 0.5).ToString(), "1.02:00:00.5000000");
    for (const char* text : {"01:30:00", "-1.02:00:00.5000000", "00:00:00.0000001"}) {
        EXPECT_EQ(TimeSpan::TryParse(text).value().ToString(), text);
    }
    EXPECT_EQ(TimeSpan::TryParse("25:00:00"), std::nullopt);
}

TEST(DateTimes, KnowTheCalendarToBothEnds) {
    EXPECT_EQ(DateTime::MaxValue.ToIso8601(9), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime::MinValue.ToIso8601(0), "0001-01-01T00:00:00");
    // Seconds since the epoch are cut off, not rounded: 1.999 gives 1.
    EXPECT_EQ(DateTime::UnixEpoch.AddSeconds(1.999).ToUnixTimestampInSeconds(), 1);
    EXPECT_THROW(DateTime::MinValue.Yesterday(), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTimes, ReadAndWriteText) {
    const DateTime time = DateTime::Parse("2024-05-01T15:45:12.3456+02:00");
    // The offset is taken off to give UTC, and the fraction is cut to three digits, so .3456
    // becomes .345.
    EXPECT_EQ(time.ToIso8601(), "2024-05-01T13:45:12.345Z");
    EXPECT_EQ(time.ToString("ss.FFFFFFF"), "12.3456");
    // The F digits drop trailing zeros, and when none is left the point goes with them.
    EXPECT_EQ(time.Date().ToString("ss.FFFFFFF"), "00");
    EXPECT_EQ(time.ToString("G", Culture::Get("en-US")), "5/1/2024 1:45:12 PM");
    EXPECT_EQ(time.ToString("d", Culture::Get("de-DE")), "01.05.2024");
    for (const char* text : {"", "2024-13-01", "0000-01-01", "2024-05-01T25:00:00", "2024-05-01Tnoon"}) {
        EXPECT_EQ(DateTime::TryParse(text), std::nullopt) << text;
    }
}

// A text with an offset reads as UTC, so 01:00-0530 becomes 06:30Z; one without Z or offset gets
// no Z. An offset that would lead outside the calendar stops at its first or last moment, and
// decimals after the seventh are cut off.
TEST(DateTimes, ReadExactlyTheIso8601FormsTheyKnow) {
    // What each text reads as, to the tick and with its kind; empty where it is refused.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"2024-05-01", "2024-05-01T00:00:00.0000000"},
        {"2024-05-01T15:45", "2024-05-01T15:45:00.0000000"},
        {"2024-05-01 15:45:12", "2024-05-01T15:45:12.0000000"},
        {"2024-05-01T15:45:12.3", "2024-05-01T15:45:12.3000000"},
        {"2024-05-01T15:45:12.123456789", "2024-05-01T15:45:12.1234567"},
        {"2024-05-01T15:45Z", "2024-05-01T15:45:00.0000000Z"},
        {"2024-05-01T15:45:12.5+02:00", "2024-05-01T13:45:12.5000000Z"},
        {"2024-05-01T01:00-0530", "2024-05-01T06:30:00.0000000Z"},
        {"2024-02-29T23:59:59", "2024-02-29T23:59:59.0000000"},
        {"0001-01-01T00:30+01:00", "0001-01-01T00:00:00.0000000Z"},
        {"9999-12-31T23:59:59.9999999-01:00", "9999-12-31T23:59:59.9999999Z"},
        {"", ""},
        {"2024-5-01", ""},
        {"24-05-01", ""},
        {"2024/05/01", ""},
        {"2024-05-01Z", ""},
        {"2024-05-01T", ""},
        {"2024-05-01T15", ""},
        {"2024-05-01T15:4", ""},
        {"2024-05-01t15:45", ""},
        {"2024-05-01\t15:45", ""},
        {"2024-05-01T15:45:", ""},
        {"2024-05-01T15:45:12.", ""},
        {"2024-05-01T15:45.5", ""},
        {"2024-05-01T15:45z", ""},
        {"2024-05-01T15:45+02", ""},
        {"2024-05-01T15:45+2:00", ""},
        {"2024-05-01T15:45+02:0", ""},
        {"2024-05-01T15:45Z+02:00", ""},
        {" 2024-05-01", ""},
        {"2024-05-01 ", ""},
        {"2024-05-01\n", ""},
        {"2024-05-01T15:45:12Zulu", ""},
        {"2023-02-29", ""},
        {"2024-00-10", ""},
        {"2024-05-32", ""},
        {"2024-05-01T24:00", ""},
        {"2024-05-01T23:60", ""},
        {"2024-05-01T23:59:60", ""},
        {"0000-12-31", ""},
        {"\xef\xbc\x92"
         "024-05-01",
         ""}, // a full-width digit
    };
    for (const auto& [text, read] : cases) {
        const auto time = DateTime::TryParse(text);
        EXPECT_EQ(time ? time->ToIso8601(7) : "", read) << text;
    }
}

TEST(DateTimes, FollowTheDevicesZone) {
    // Has to be a named variable that lives to the end of the test, because the conversions below
    // depend on this zone.
    const Testing::TimeZone zone(Testing::TimeZone::CentralEurope);
    const DateTime summer = DateTime::Utc(2024, 7, 1, 10).ToLocalTime();

    EXPECT_EQ(summer.ToIso8601(0), "2024-07-01T12:00:00+02:00");
    EXPECT_EQ(DateTime::FromBinary(summer.ToBinary()).ToIso8601(), summer.ToIso8601());
    // Clocks jump from 02:00 to 03:00 that night, so 03:00 is already summer time, two hours ahead
    // of UTC.
    EXPECT_EQ(DateTime(2024, 3, 31, 3).ToUniversalTime(), DateTime(2024, 3, 31, 1));
    // The time 02:30 occurs at 00:30 and again at 01:30 UTC. Built from bare parts, nothing tells
    // which is meant, and the later one, in standard time, is taken.
    EXPECT_EQ(DateTime(2024, 10, 27, 2, 30).ToUniversalTime(), DateTime(2024, 10, 27, 1, 30)) << "happens twice";
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime(), DateTime::MinValue);
}

TEST(DateTimes, KeepTheirInstantThroughTheHourThatRepeats) {
    const Testing::TimeZone zone(Testing::TimeZone::CentralEurope);

    // Both texts show the same wall clock an hour apart. A time read with its offset must remember
    // which one it was, even though local time alone can't tell.
    for (const char* text : {"2024-10-27T02:30:00+02:00", "2024-10-27T02:30:00+01:00"}) {
        const DateTime local = FromJson<DateTime>(Json(text));
        EXPECT_EQ(local.ToUniversalTime(), DateTime::Parse(text)) << text;
        EXPECT_EQ(local.ToIso8601(0), text);
    }
}

TEST(Clocks, AManualOneRulesWhileItLives) {
    const DateTime start = DateTime::Utc(2001, 1, 1);
    {
        ManualClock clock(start);
        const Stopwatch stopwatch;
        clock.Advance(QdTime::Mins(5));
        EXPECT_EQ(UtcClock::Now(), start.AddMinutes(5));

        clock.SetUtcNow(start);
        // The clock was set back by five minutes, yet the stopwatch keeps its five: it follows
        // Advance and ignores changes of the date.
        EXPECT_EQ(stopwatch.Elapsed(), QdTime::Mins(5));
    }
    // 7305 days after the start is 1 January 2021, so this holds only if the real clock is back in
    // force.
    EXPECT_GT(UtcClock::Now(), start.AddDays(7305));
}

} // namespace
} // namespace Quandrel
