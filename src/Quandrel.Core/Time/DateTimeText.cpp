/*
 * Turns dates into text by a pattern and reads them back from ISO 8601. Writing goes through
 * FormatTime, which expands a one-letter format into a pattern, walks it run by run and hands each
 * unquoted run to AppendField. Reading goes through ParseIso8601: a cursor splits the text into
 * unchecked fields, a DateTime is built from them, and UtcOf takes off the written offset. Text
 * that does not fit the grammar comes back from the TryParse methods as nullopt, which Parse turns
 * into a FormatException.
 */
#include "Quandrel.Core/Text/Culture.h"
#include "Quandrel.Core/Text/FormatException.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace Quandrel {

namespace {

// A second has 10,000,000 ticks, so a tick count padded to seven digits reads directly as a
// decimal fraction.
constexpr std::size_t FractionDigits = 7;

std::string Padded(std::int64_t value, std::size_t width) {
    return fmt::format("{:0{}}", value, width);
}

// The sign comes from the whole offset, because the hours may be zero: minus thirty minutes has
// Hours() 0 and Minutes() -30, and gives "-00:30".
std::string OffsetText(TimeSpan offset) {
    return fmt::format("{}{:02}:{:02}", offset < TimeSpan::Zero ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

// Cuts and does not round: 567,000 ticks are padded to "0567000", and three digits of that are
// "056". Asking for more than seven digits still gives seven.
std::string FractionText(DateTime time, std::size_t digits) {
    return Padded(time.Ticks() % TimeSpan::TicksPerSecond, FractionDigits).substr(0, digits);
}

// A time that is neither Local nor Utc gets no suffix, so its text names no zone.
std::string KindText(DateTime time) {
    if (time.Kind() == DateTimeKind::Local) {
        return OffsetText(time - time.ToUniversalTime());
    }
    return time.Kind() == DateTimeKind::Utc ? "Z" : "";
}

/// Appends what a run of one pattern letter stands for. A time shown at a known offset gives that offset for z and K.
void AppendField(std::string& text, DateTime time, std::optional<TimeSpan> offset, char letter, std::size_t count) {
    switch (letter) {
    // One or two letters keep only the last two digits of the year: 2024 is "24" for yy and "2024"
    // for yyyy.
    case 'y': text += Padded(count <= 2 ? time.Year() % 100 : time.Year(), count); break;
    case 'M': text += Padded(time.Month(), count); break;
    case 'd': text += Padded(time.Day(), count); break;
    case 'H': text += Padded(time.Hour(), count); break;
    // Maps 0..23 onto 1..12: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
    case 'h': text += Padded((time.Hour() + 11) % 12 + 1, count); break;
    case 'm': text += Padded(time.Minute(), count); break;
    case 's': text += Padded(time.Second(), count); break;
    case 'f': text += FractionText(time, count); break;
    case 't': text += time.Hour() < 12 ? "AM" : "PM"; break;
    // The length of the run does not matter here: z, zz and zzz all give hours and minutes.
    case 'z': text += OffsetText(offset.value_or(time - time.ToUniversalTime())); break;
    case 'K': text += offset ? OffsetText(*offset) : KindText(time); break;
    // Like f, but without trailing zeros. When nothing but zeros is left, the point before them
    // goes too: "ss.FFF" gives "05.12" for 5.120 seconds and "05" for 5.000.
    case 'F': {
        const std::string digits = FractionText(time, count);
        text += digits.substr(0, digits.find_last_not_of('0') + 1);
        if (text.ends_with('.')) {
            text.pop_back();
        }
        break;
    }
    // Other characters are copied as often as they occur, which is how the T, dashes and colons of
    // the ISO patterns come through.
    default: text.append(count, letter);
    }
}

// Length decides how a format is read: "d" is the culture's date pattern, while "dd" is already a
// pattern and means the padded day.
std::string ExpandStandardFormat(std::string_view format, const Culture& culture) {
    if (format.size() > 1) {
        return std::string(format);
    }

    // Emptiness is tested first, because front() needs at least one character.
    switch (format.empty() ? 'G' : format.front()) {
    case 'G': return fmt::format("{} {}", culture.DatePattern, culture.TimePattern);
    case 'd': return std::string(culture.DatePattern);
    case 'T': return std::string(culture.TimePattern);
    case 's': return "yyyy-MM-ddTHH:mm:ss";
    case 'o':
    case 'O': return "yyyy-MM-ddTHH:mm:ss.fffffffK";
    default: throw FormatException(fmt::format("Unknown date format '{}'.", format));
    }
}

std::string FormatTime(DateTime time, std::optional<TimeSpan> offset, std::string_view format, const Culture& culture) {
    const std::string pattern = ExpandStandardFormat(format, culture);
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
        const char letter = pattern[at];
        if (letter == '\'') {
            // Quoted text is copied without its quotes. If the closing quote is absent, the rest
            // of the pattern is literal and `at` ends one past the size, so the loop has to test
            // with `<`.
            const std::size_t close = std::min(pattern.find('\'', at + 1), pattern.size());
            text.append(pattern, at + 1, close - at - 1);
            at = close + 1;
        } else {
            // A run is one character repeated: "yyyy-MM" is handled as "yyyy", "-" and "MM".
            const std::size_t end = std::min(pattern.find_first_not_of(letter, at), pattern.size());
            AppendField(text, time, offset, letter, end - at);
            at = end;
        }
    }
    return text;
}

/// An ISO 8601 text: the time as written, and the offset from UTC when it names one.
struct WrittenTime {
    DateTime Shown;
    std::optional<TimeSpan> Offset;
};

/// What is left of a text as it is read from the left.
class TextCursor {
public:
    explicit TextCursor(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }

    /// Takes the character when it comes next.
    bool Take(char expected) {
        // A mismatch takes nothing, so the caller can go on to try another form at the same place.
        if (rest.empty() || rest.front() != expected) {
            return false;
        }
        rest.remove_prefix(1);
        return true;
    }

    /// Takes whichever of the characters comes next.
    std::optional<char> TakeOneOf(std::string_view expected) {
        if (rest.empty() || !expected.contains(rest.front())) {
            return std::nullopt;
        }
        const char taken = rest.front();
        rest.remove_prefix(1);
        return taken;
    }

    /// The run of ASCII digits that comes next, perhaps none.
    std::string_view Digits() {
        // When the digits reach the end of the text, the search gives npos and substr takes all
        // that is left.
        const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        rest.remove_prefix(digits.size());
        return digits;
    }

    /// Exactly that many ASCII digits, as a number.
    std::optional<int> Number(std::size_t count) {
        // The digits are removed only after all of them have been read, so a failed read leaves
        // the cursor in place. Callers ask for two or four digits, which an int holds easily.
        if (rest.size() < count) {
            return std::nullopt;
        }
        int number = 0;
        for (const char digit : rest.substr(0, count)) {
            if (digit < '0' || digit > '9') {
                return std::nullopt;
            }
            number = number * 10 + (digit - '0');
        }
        rest.remove_prefix(count);
        return number;
    }

private:
    std::string_view rest;
};

/// The fields of an ISO 8601 text as written, none of them checked against the calendar yet.
struct Iso8601Fields {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
    // A view into the text being parsed, so the fields must not outlive that text.
    std::string_view Fraction;
    // Unset means that no offset was written, which the callers treat differently from a written
    // offset of zero.
    std::optional<TimeSpan> Offset;
};

/// "Z", "+HH:mm" or "-HHmm", when one comes next.
bool ReadOffset(TextCursor& cursor, std::optional<TimeSpan>& offset) {
    if (cursor.Take('Z')) {
        offset = TimeSpan::Zero;
        return true;
    }
    const auto sign = cursor.TakeOneOf("+-");
    // A missing offset is no error. False is kept for one that starts with a sign and then breaks
    // off or is malformed.
    if (!sign) {
        return true;
    }
    const auto hours = cursor.Number(2);
    if (!hours) {
        return false;
    }
    // The answer is ignored because the colon is optional: "+05:30" and "+0530" read alike.
    cursor.Take(':');
    const auto minutes = cursor.Number(2);
    if (!minutes) {
        return false;
    }
    const TimeSpan magnitude(*hours, *minutes, 0);
    // The sign applies to hours and minutes together, so "-0530" is minus 330 minutes.
    offset = *sign == '-' ? -magnitude : magnitude;
    return true;
}

/// "HH:mm", perhaps ":ss" and then perhaps ".f..." after it, and perhaps an offset.
bool ReadTimeOfDay(TextCursor& cursor, Iso8601Fields& fields) {
    const auto hour = cursor.Number(2);
    // The minute is read only after an hour and a colon, so testing it covers all three, and an
    // hour alone is rejected.
    const auto minute = hour && cursor.Take(':') ? cursor.Number(2) : std::nullopt;
    if (!minute) {
        return false;
    }
    fields.Hour = *hour;
    fields.Minute = *minute;

    if (cursor.Take(':')) {
        const auto second = cursor.Number(2);
        if (!second) {
            return false;
        }
        fields.Second = *second;
        // A point needs at least one digit after it, so "12:30:05." fails.
        if (cursor.Take('.') && (fields.Fraction = cursor.Digits()).empty()) {
            return false;
        }
    }
    return ReadOffset(cursor, fields.Offset);
}

/// "yyyy-MM-dd", perhaps followed by "T" or a space and the time of day, and nothing else.
std::optional<Iso8601Fields> ReadIso8601(std::string_view text) {
    TextCursor cursor(text);
    Iso8601Fields fields;
    const auto year = cursor.Number(4);
    // Each part is read only if the one before it and the dash were there, so the test of `day`
    // below covers the whole date.
    const auto month = year && cursor.Take('-') ? cursor.Number(2) : std::nullopt;
    const auto day = month && cursor.Take('-') ? cursor.Number(2) : std::nullopt;
    if (!day) {
        return std::nullopt;
    }
    fields.Year = *year;
    fields.Month = *month;
    fields.Day = *day;

    // Once a T or a space is taken, a time must follow: a date with a trailing space is rejected.
    if (cursor.TakeOneOf("T ") && !ReadTimeOfDay(cursor, fields)) {
        return std::nullopt;
    }
    return cursor.AtEnd() ? std::optional(fields) : std::nullopt;
}

/// Digits after the seventh are dropped.
TimeSpan FractionOfSecond(std::string_view digits) {
    std::int64_t ticks = 0;
    // Always runs seven places, filling with zeros on the right: "5" becomes 5,000,000 ticks, and
    // an empty fraction becomes zero.
    for (std::size_t place = 0; place < FractionDigits; ++place) {
        ticks = ticks * 10 + (place < digits.size() ? digits[place] - '0' : 0);
    }
    return TimeSpan::FromTicks(ticks);
}

std::optional<WrittenTime> ParseIso8601(std::string_view text) {
    const auto fields = ReadIso8601(text);
    if (!fields) {
        return std::nullopt;
    }
    // An out_of_range thrown while the time is built or the fraction added means no result; other
    // exceptions pass through to the caller.
    try {
        const DateTime shown = DateTime(fields->Year, fields->Month, fields->Day, fields->Hour, fields->Minute, fields->Second) +
                               FractionOfSecond(fields->Fraction);
        return WrittenTime{shown, fields->Offset};
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

DateTime UtcOf(const WrittenTime& written) {
    // The offset is subtracted, since the written time already includes it: 12:00 at +02:00 is
    // 10:00 UTC.
    const std::int64_t utcTicks = written.Shown.Ticks() - written.Offset.value_or(TimeSpan::Zero).Ticks();
    // Near either end of the calendar the subtraction can leave the range of DateTime, so the
    // result stops at the nearest limit.
    return DateTime::FromTicks(std::clamp(utcTicks, DateTime::MinValue.Ticks(), DateTime::MaxValue.Ticks()), DateTimeKind::Utc);
}

} // namespace

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    // No offset is passed, so z and K work from the time itself.
    return FormatTime(*this, std::nullopt, format, culture);
}

std::string DateTime::ToString(std::string_view format) const {
    return ToString(format, Culture::Current());
}

std::string DateTime::ToIso8601(int msPrecision) const {
    // The test for a positive precision comes before the cast, which would turn a negative number
    // into a huge one.
    const std::string fraction = msPrecision > 0 ? "." + FractionText(*this, static_cast<std::size_t>(msPrecision)) : "";
    return ToString("s", Culture::Invariant) + fraction + KindText(*this);
}

std::string DateTimeOffset::ToIso8601(int msPrecision) const {
    // The shown time is made Unspecified so that KindText adds nothing and the offset is the only
    // suffix.
    return (UtcDateTime + Offset).WithKind(DateTimeKind::Unspecified).ToIso8601(msPrecision) + OffsetText(Offset);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const auto written = ParseIso8601(text);
    if (!written) {
        return std::nullopt;
    }
    // With an offset the result is moved to UTC and marked Utc; without one the time is returned
    // as written.
    return written->Offset ? UtcOf(*written) : written->Shown;
}

std::optional<DateTimeOffset> DateTimeOffset::TryParse(std::string_view text) {
    auto written = ParseIso8601(text);
    if (!written) {
        return std::nullopt;
    }
    // Without a written offset, the gap between the time and its ToUniversalTime is used, so the
    // UtcOf call below arrives back at that UTC time unless it clamps.
    if (!written->Offset) {
        const DateTime utc = written->Shown.ToUniversalTime();
        written->Offset = written->Shown - utc;
    }
    return DateTimeOffset{UtcOf(*written), *written->Offset};
}

std::string DateTimeOffset::ToString(std::string_view format) const {
    // Passing the offset makes z and K print it; the time alone no longer carries it.
    return FormatTime((UtcDateTime + Offset).WithKind(DateTimeKind::Unspecified), Offset, format, Culture::Invariant);
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto time = TryParse(text)) {
        return *time;
    }
    throw FormatException("The text is not an ISO 8601 date and time.");
}

} // namespace Quandrel
