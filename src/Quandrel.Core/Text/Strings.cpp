#include "Quandrel.Core/Text/Strings.h"

#include "Quandrel.Core/Text/Ascii.h"
#include "Quandrel.Core/Text/FormatException.h"
#include "Quandrel.Core/Text/Regex.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Quandrel {

namespace {

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

/// Where the character of an index starts; the text's size when it has no more characters than that.
std::size_t ByteOffsetOf(std::string_view text, int index) {
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        if (StartsCharacter(text[offset]) && index-- == 0) {
            return offset;
        }
    }
    return text.size();
}

void RequireLength(std::string_view text, int length) {
    if (length < 1) {
        throw std::invalid_argument("The length requested must be greater than zero.");
    }
    if (length > CharCount(text)) {
        throw std::invalid_argument("The length requested exceeds the length of the source string");
    }
}

icu::UnicodeString Decode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string Encode(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

/// The language whose case rules a culture follows.
std::string_view LanguageOf(const Culture& culture) {
    return culture.Name.substr(0, 2);
}

icu::Locale CaseRulesOf(const Culture& culture) {
    return {std::string(LanguageOf(culture)).c_str()};
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }

    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

/// Without the culture's group separators and with its decimal separator as a point. Settings are read by the dozen as a
/// screen is built, and their numbers hold no separator but a point: they are read as they are, without the copies that
/// replacing makes.
template <class Real>
std::optional<Real> ParseReal(std::string_view text, const Culture& culture) {
    const bool readAsWritten =
        !text.contains(culture.GroupSeparator) && (culture.DecimalSeparator == "." || !text.contains(culture.DecimalSeparator));
    return readAsWritten
               ? ParseNumber<Real>(text)
               : ParseNumber<Real>(ReplaceAll(ReplaceAll(text, culture.GroupSeparator, ""), culture.DecimalSeparator, "."));
}

template <class T>
T Require(std::optional<T> parsed, std::string_view text, std::string_view kind) {
    if (!parsed) {
        throw FormatException("'" + std::string(text) + "' is not " + std::string(kind) + ".");
    }
    return *parsed;
}

/// Whether the culture lowers the ASCII letters to the ASCII letters, as all do but those that lower a plain I to a dotless one.
bool LowersAsciiAsAscii(const Culture& culture) {
    const std::string_view language = LanguageOf(culture);
    return language != "tr" && language != "az";
}

} // namespace

inline namespace StringExtensions {

int CharCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

bool IsNullOrWhitespace(std::string_view text) {
    // Most texts asked about are empty, such as the names of the scopes that a torn-down screen disposes by the thousand,
    // or hold a visible ASCII character, which no white space is, such as those of a language's dictionary.
    const auto isVisibleAscii = [](char c) { return c > ' ' && c < '\x7f'; };
    return text.empty() || (std::ranges::none_of(text, isVisibleAscii) && Decode(text).trim().isEmpty() != 0);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Most texts compared are ids and names in ASCII, whose letters fold as they lower; another character may fold to an
    // ASCII letter, so a text with one takes the full rules.
    if (std::ranges::all_of(a, IsAscii) && std::ranges::all_of(b, IsAscii)) {
        return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
    }
    return Decode(a).foldCase() == Decode(b).foldCase();
}

std::string Trim(std::string_view text) {
    return Encode(Decode(text).trim());
}

std::string ToLower(std::string_view text, const Culture& culture) {
    // Names and keys are lowered by the dozen as a session starts, and the case rules cost thousands of instructions a text.
    if (std::ranges::all_of(text, IsAscii) && LowersAsciiAsAscii(culture)) {
        std::string lowered(text);
        std::ranges::transform(lowered, lowered.begin(), AsciiLower);
        return lowered;
    }
    return Encode(Decode(text).toLower(CaseRulesOf(culture)));
}

std::string ToUpper(std::string_view text, const Culture& culture) {
    return Encode(Decode(text).toUpper(CaseRulesOf(culture)));
}

std::string FirstCharToLowerCase(std::string_view text) {
    const std::size_t second = ByteOffsetOf(text, 1);
    return ToLower(text.substr(0, second), Culture::Invariant).append(text.substr(second));
}

std::string EnsureHasPrefix(std::string_view text, std::string_view prefix) {
    return std::string(text.starts_with(prefix) ? "" : prefix).append(text);
}

std::string EnsureHasSuffix(std::string_view text, std::string_view suffix) {
    return std::string(text).append(text.ends_with(suffix) ? "" : suffix);
}

std::string EnsureHasntPrefix(std::string_view text, std::string_view prefix) {
    return std::string(text.substr(text.starts_with(prefix) ? prefix.size() : 0));
}

std::string EnsureHasntSuffix(std::string_view text, std::string_view suffix) {
    return std::string(text.substr(0, text.size() - (text.ends_with(suffix) ? suffix.size() : 0)));
}

std::string TrimStart(std::string_view text, std::string_view value) {
    return EnsureHasntPrefix(text, value);
}

std::string Left(std::string_view text, int length) {
    RequireLength(text, length);
    return std::string(text.substr(0, ByteOffsetOf(text, length)));
}

std::string Right(std::string_view text, int length) {
    RequireLength(text, length);
    return std::string(text.substr(ByteOffsetOf(text, CharCount(text) - length)));
}

std::string LeftAtMost(std::string_view text, int length) {
    return std::string(text.substr(0, ByteOffsetOf(text, std::max(length, 0))));
}

std::string SubstringFromLast(std::string_view text, std::string_view value) {
    const std::size_t found = text.rfind(value);
    return std::string(found == std::string_view::npos ? text : text.substr(std::min(found + 1, text.size())));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (auto found = text.find(separator); !separator.empty() && found != std::string_view::npos; found = text.find(separator)) {
        parts.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string Join(std::string_view separator, std::span<const std::string> parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (&part != parts.data()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(to, Split(text, from));
}

std::string SeparateIntoWords(std::string_view text, std::string_view separator) {
    static const Regex word("[A-Z][a-z0-9_]*");
    std::vector<std::string> words;
    for (const Regex::Groups& match : word.Matches(text)) {
        words.push_back(match.front());
    }
    return Join(separator, words);
}

std::string ToInitialCaps(std::string_view text) {
    static const Regex initial(R"((\b[a-z](?!\s)))");
    return initial.Replace(text, [](const Regex::Groups& match) { return ToUpper(match.front(), Culture::Invariant); });
}

std::string ToSnakeCase(std::string_view text) {
    // A word starts at a capital that follows anything but a capital or a hyphen; hyphens become underscores.
    std::string snake;
    snake.reserve(text.size() + text.size() / 2);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (IsAsciiUpper(letter) && at > 0 && !IsAsciiUpper(text[at - 1]) && text[at - 1] != '-') {
            snake += '_';
        }
        snake += letter == '-' ? '_' : letter;
    }
    return ToLower(snake, Culture::Invariant);
}

std::optional<bool> TryParseBool(std::string_view text) {
    // Settings are read by the dozen as a screen is built, and their values are plain letters, which need neither trimming
    // nor lowering through the full case rules.
    if (std::ranges::all_of(text, IsAsciiLetter)) {
        const bool isTrue = EqualsIgnoringCase(text, "true");
        return isTrue || EqualsIgnoringCase(text, "false") ? std::optional(isTrue) : std::nullopt;
    }
    const std::string word = ToLower(Trim(text), Culture::Invariant);
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::optional<int> TryParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> TryParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<double> TryParseDouble(std::string_view text, const Culture& culture) {
    return ParseReal<double>(text, culture);
}

std::optional<float> TrySafeParseToFloat(std::string_view text, const Culture& culture) {
    return ParseReal<float>(text, culture);
}

float SafeParseToFloat(std::string_view text, float defaultValue) {
    return TrySafeParseToFloat(text).value_or(defaultValue);
}

bool ToBool(std::string_view text) {
    return Require(TryParseBool(text), text, "true or false");
}

int ToInt(std::string_view text) {
    return Require(TryParseInt(text), text, "a 32-bit integer");
}

std::int64_t ToLong(std::string_view text) {
    return Require(TryParseLong(text), text, "a 64-bit integer");
}

} // namespace StringExtensions

} // namespace Quandrel
