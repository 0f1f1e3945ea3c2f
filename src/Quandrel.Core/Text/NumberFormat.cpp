/*
 * Writes numbers by turning them into strings of decimal digits and drawing those through a
 * picture of prefix, digits and suffix. Whole numbers try a quick path for simple formats first;
 * what it declines goes to FormatFinite, as finite real numbers do. There a letter with up to two
 * digits is a standard format, and anything else is read as a custom pattern with sections. Both
 * paths must give the same text for the same whole number.
 */
#include "Quandrel.Core/Text/NumberFormat.h"

#include "Quandrel.Core/Text/FormatException.h"
#include "Quandrel.Core/Text/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace Quandrel {

namespace {

/// A number as decimal digits, so that it is rounded as it reads and not as it is stored.
struct Digits {
    bool IsNegative = false;
    // Both strings hold bare digits, without sign, point or separators; DigitsOf leaves Fraction
    // empty for a whole number.
    std::string Whole;
    std::string Fraction;

    bool IsZero() const {
        return Whole.find_first_not_of('0') == std::string::npos && Fraction.find_first_not_of('0') == std::string::npos;
    }
};

/// What a format asks for.
struct Picture {
    std::string Prefix;
    std::string Suffix;
    std::size_t MinWhole = 1;
    std::size_t MinFraction = 0;
    // Decimals past this are rounded away, and then zeros past MinFraction are trimmed: with 1 and
    // 3, 2.5 stays "2.5" and 2.5678 becomes "2.568".
    std::size_t MaxFraction = 0;
    bool IsGrouped = false;
    bool IsPercent = false;
    // False for a picture without any 0 or #, which writes its literal text and no digits.
    bool HasDigits = true;
};

// Without a precision, std::to_chars gives the shortest digits that read back as the same value,
// so 0.1f yields "0" and "1" and not the long expansion of what is stored. Fixed notation matters,
// since an exponent would end up among the digits.
template <class Number>
Digits DigitsOf(Number value) {
    std::array<char, 400> buffer; // The longest double in fixed notation has 326 characters.
    char* end = nullptr;
    if constexpr (std::is_integral_v<Number>) {
        end = std::to_chars(buffer.begin(), buffer.end(), value).ptr;
    } else {
        end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr;
    }

    const bool isNegative = buffer.front() == '-';
    const std::string_view text(buffer.data() + (isNegative ? 1 : 0), end);
    const std::size_t point = std::min(text.find('.'), text.size());
    return {isNegative, std::string(text.substr(0, point)), std::string(text.substr(std::min(point + 1, text.size())))};
}

// Moves the point two places by moving digits, which brings in no rounding error: 0.256 becomes
// "025" and "600", and 5 becomes "500". The leading zero goes later, in WholeText.
void ScaleToPercent(Digits& number) {
    number.Fraction.append(2, '0');
    number.Whole += number.Fraction.substr(0, 2);
    number.Fraction.erase(0, 2);
}

// Rounds halves away from zero on the decimal digits, so 2.675 to two places gives 2.68 although
// the stored double lies slightly below the half.
void RoundTo(Digits& number, std::size_t places) {
    const bool roundsUp = number.Fraction.size() > places && number.Fraction[places] >= '5';
    number.Fraction.resize(places, '0');
    if (!roundsUp) {
        return;
    }

    // The extra zero in front gives the carry a place to land and guarantees a digit other than 9.
    // For 9.96 to one place, "099" becomes "100", which splits into "10" and "0".
    std::string all = "0" + number.Whole + number.Fraction;
    const std::size_t carryEnd = all.find_last_not_of('9');
    ++all[carryEnd];
    std::fill(all.begin() + static_cast<std::ptrdiff_t>(carryEnd) + 1, all.end(), '0');
    number.Whole = all.substr(0, all.size() - places);
    number.Fraction = all.substr(all.size() - places);
}

std::string WholeText(std::string digits, const Picture& picture, const Culture& culture) {
    // An all-zero number becomes empty here, and MinWhole decides whether a zero returns: "#.##"
    // writes 0.5 as ".5".
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() < picture.MinWhole) {
        digits.insert(0, picture.MinWhole - digits.size(), '0');
    }
    // Going from right to left keeps the positions still to come valid, however many bytes the
    // separator has: 1234567 becomes "1234,567" and then "1,234,567".
    for (std::size_t end = digits.size(); picture.IsGrouped && end > 3; end -= 3) {
        digits.insert(end - 3, culture.GroupSeparator);
    }
    return digits;
}

std::string Draw(Digits number, const Picture& picture, const Culture& culture) {
    if (picture.IsPercent) {
        ScaleToPercent(number);
    }
    // Rounding comes after the percent scaling, so that the places count in the number as shown.
    RoundTo(number, picture.MaxFraction);
    while (number.Fraction.size() > picture.MinFraction && number.Fraction.back() == '0') {
        number.Fraction.pop_back();
    }

    // The sign is judged after rounding, so -0.001 with two places reads "0.00". It stands before
    // the prefix: -5 under "$0" gives "-$5".
    std::string text = number.IsNegative && !number.IsZero() ? "-" : "";
    text += picture.Prefix;
    if (picture.HasDigits) {
        text += WholeText(number.Whole, picture, culture);
    }
    if (!number.Fraction.empty()) {
        text += culture.DecimalSeparator;
        text += number.Fraction;
    }
    return text + picture.Suffix;
}

// Splits a pattern at its first and last digit marks. "+#,##0.0# pts" has the prefix "+", the
// suffix " pts", at least one whole digit, one to two decimals, and grouping.
Picture ParsePicture(std::string_view format) {
    const std::size_t first = format.find_first_of("0#");
    if (first == std::string_view::npos) {
        return {.Prefix = std::string(format), .HasDigits = false};
    }

    // A point directly before the first mark belongs to the number, so ".00" has two decimals and
    // no whole part, not a prefix ending in a point.
    const std::size_t start = first > 0 && format[first - 1] == '.' ? first - 1 : first;
    const std::size_t end = format.find_last_of("0#") + 1;
    const std::string_view body = format.substr(start, end - start);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    // A percent sign stays in the prefix or suffix as text and also switches on the scaling.
    // Without a 0 in the fraction, rfind gives npos, and adding 1 wraps it to 0.
    return {.Prefix = std::string(format.substr(0, start)),
            .Suffix = std::string(format.substr(end)),
            .MinWhole = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .MinFraction = fraction.rfind('0') + 1,
            .MaxFraction = fraction.size(),
            .IsGrouped = whole.contains(','),
            .IsPercent = format.contains('%')};
}

/// A picture may have sections for positive, negative and zero values; an empty one falls back to the first.
std::string DrawSections(Digits number, std::string_view format, const Culture& culture) {
    std::array<std::string_view, 3> sections{};
    for (std::string_view& section : sections) {
        const std::size_t end = format.find(';');
        section = format.substr(0, end);
        if (end == std::string_view::npos) {
            break;
        }
        format.remove_prefix(end + 1);
    }

    std::size_t section = 0;
    if (number.IsZero() && !sections[2].empty()) {
        section = 2;
    } else if (number.IsNegative && !sections[1].empty()) {
        // The section for negatives brings its own marking, so the sign is dropped: -5 under
        // "0;(0)" gives "(5)".
        section = 1;
        number.IsNegative = false;
    }
    return Draw(std::move(number), ParsePicture(sections[section]), culture);
}

/// A whole number at least that many digits long, without a fraction: what most of the game's formats ask of a count.
std::string DrawWhole(std::int64_t value, std::size_t minWhole, bool isGrouped, const Culture& culture) {
    std::array<char, 24> buffer;
    // Subtracting in unsigned arithmetic also gives the right magnitude for the smallest
    // std::int64_t, whose negation would overflow.
    const auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string_view digits(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), magnitude).ptr);
    const std::size_t zeros = minWhole > digits.size() ? minWhole - digits.size() : 0;

    std::string text;
    text.reserve(1 + zeros + digits.size() + (isGrouped ? digits.size() / 3 * culture.GroupSeparator.size() : 0));
    if (value < 0) {
        text += '-';
    }
    text.append(zeros, '0');
    if (!isGrouped) {
        return text += digits;
    }
    for (std::size_t done = 0; done < digits.size();) {
        // Only the first group may be short: seven digits leave 7 % 3 = 1, so 1234567 is written
        // as "1", "234", "567".
        const std::size_t group = done == 0 && digits.size() % 3 != 0 ? digits.size() % 3 : 3;
        if (done > 0) {
            text += culture.GroupSeparator;
        }
        text += digits.substr(done, group);
        done += group;
    }
    return text;
}

/// The whole number in a format that writes it without a fraction and has no sections of its own; nothing otherwise.
std::optional<std::string> TryDrawWhole(std::int64_t value, std::string_view format, const Culture& culture) {
    if (format.find_first_not_of('0') == std::string_view::npos) {
        return DrawWhole(value, format.size(), false, culture);
    }
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format.front())));
    const std::string_view precision = format.substr(1);
    if (format.size() > 3 || precision.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    // A bare F or N means two decimals, so only an explicit zero, as in "N0", qualifies for the
    // quick path.
    const bool hasNoFraction = precision.find_first_not_of('0') == std::string_view::npos && !precision.empty();
    switch (letter) {
    case 'G':
    case 'R': return DrawWhole(value, 1, false, culture);
    case 'D': return DrawWhole(value, static_cast<std::size_t>(TryParseInt(precision).value_or(1)), false, culture);
    case 'F':
    case 'N': return hasNoFraction ? std::optional(DrawWhole(value, 1, letter == 'N', culture)) : std::nullopt;
    default: return std::nullopt;
    }
}

// Expects a format that is not empty, since it reads the first character. "N2" and "D10" are
// standard, whereas "D100" is too long and is drawn as a custom pattern.
bool IsStandard(std::string_view format) {
    return format.size() <= 3 && std::isalpha(static_cast<unsigned char>(format.front())) != 0 &&
           format.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

template <class Number>
std::string FormatFinite(Number value, std::string_view format, const Culture& culture) {
    if (format.empty()) {
        format = "G";
    }

    Digits number = DigitsOf(value);
    if (!IsStandard(format)) {
        return DrawSections(std::move(number), format, culture);
    }

    const auto precision = TryParseInt(format.substr(1));
    const auto places = static_cast<std::size_t>(precision.value_or(2));
    const auto width = static_cast<std::size_t>(std::max(precision.value_or(1), 1));
    const int letter = std::toupper(format.front());
    switch (letter) {
    case 'G':
    // Keeps every digit that DigitsOf found, so there is no exponent, and a precision after the
    // letter has no effect.
    case 'R': return Draw(number, {.MaxFraction = number.Fraction.size()}, culture);
    case 'F':
    case 'N': return Draw(number, {.MinFraction = places, .MaxFraction = places, .IsGrouped = letter == 'N'}, culture);
    case 'P': return Draw(number, {.Suffix = "%", .MinFraction = places, .MaxFraction = places, .IsPercent = true}, culture);
    default: break;
    }

    // D and X exist for whole numbers only; a real number with either ends in the exception below.
    if constexpr (std::is_integral_v<Number>) {
        if (letter == 'D') {
            return Draw(number, {.MinWhole = width}, culture);
        }
        if (letter == 'X') {
            return format.front() == 'x' ? fmt::format("{:0{}x}", value, width) : fmt::format("{:0{}X}", value, width);
        }
    }
    throw FormatException(fmt::format("Unknown number format '{}'.", format));
}

// These values have no digits to draw, so they must be caught before DigitsOf; their text is the
// same for every format and culture.
template <class Real>
std::string FormatReal(Real value, std::string_view format, const Culture& culture) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    return FormatFinite(value, format, culture);
}

} // namespace

std::string FormatNumber(std::int64_t value, std::string_view format, const Culture& culture) {
    if (format.empty()) {
        return std::to_string(value);
    }
    std::optional<std::string> whole = TryDrawWhole(value, format, culture);
    return whole ? *std::move(whole) : FormatFinite(value, format, culture);
}

// Kept apart from double because widening first would bring out the stored error: 0.1f would read
// 0.10000000149011612.
std::string FormatNumber(float value, std::string_view format, const Culture& culture) {
    return FormatReal(value, format, culture);
}

std::string FormatNumber(double value, std::string_view format, const Culture& culture) {
    return FormatReal(value, format, culture);
}

} // namespace Quandrel
