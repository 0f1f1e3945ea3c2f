#include "Engine/Text/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

namespace Quandrel::Engine::Unicode {

namespace {

/// Written straight into the string's buffer, as appending each character would write it but without its checks: a code
/// point beyond the last is left out, and a lone surrogate kept as it is.
icu::UnicodeString ToIcu(std::u32string_view text) {
    icu::UnicodeString result;
    char16_t* const units = result.getBuffer(static_cast<int32_t>(2 * text.size()));
    int32_t length = 0;
    for (const char32_t character : text) {
        if (character <= 0xFFFF) {
            units[length++] = static_cast<char16_t>(character);
        } else if (character <= 0x10FFFF) {
            units[length++] = U16_LEAD(character);
            units[length++] = U16_TRAIL(character);
        }
    }
    result.releaseBuffer(length);
    return result;
}

std::u32string FromIcu(const icu::UnicodeString& text) {
    std::u32string result;
    for (int index = 0; index < text.length(); index = text.moveIndex32(index, 1)) {
        result.push_back(static_cast<char32_t>(text.char32At(index)));
    }
    return result;
}

/// Bytes that are all well-formed decode alike by hand, without the detour through UTF-16; none when a byte is not.
std::optional<std::u32string> DecodeWellFormed(std::string_view utf8) {
    std::u32string result;
    result.reserve(utf8.size());
    for (std::size_t index = 0; index < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[index]);
        if (lead < 0x80) {
            result.push_back(lead);
            ++index;
            continue;
        }

        // The shortest form only, and no surrogates: the ranges of well-formed sequences.
        const int trailing = lead >= 0xC2 && lead <= 0xDF   ? 1
                             : lead >= 0xE0 && lead <= 0xEF ? 2
                             : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                            : -1;
        if (trailing < 0 || index + static_cast<std::size_t>(trailing) >= utf8.size()) {
            return std::nullopt;
        }
        char32_t code = lead & (0x3F >> trailing);
        for (int part = 1; part <= trailing; ++part) {
            const auto next = static_cast<unsigned char>(utf8[index + static_cast<std::size_t>(part)]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            code = code << 6 | (next & 0x3F);
        }
        const char32_t least = trailing == 1 ? 0x80 : trailing == 2 ? 0x800 : 0x10000;
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return std::nullopt;
        }
        result.push_back(code);
        index += static_cast<std::size_t>(trailing) + 1;
    }
    return result;
}

/// Writes the UTF-8 of characters that are all valid scalar values; false, having written some, when one is not.
bool EncodeValid(std::u32string_view text, std::string& result) {
    result.reserve(text.size());
    for (const char32_t code : text) {
        if (code < 0x80) {
            result.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            result.push_back(static_cast<char>(0xC0 | code >> 6));
            result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            return false;
        } else if (code < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | code >> 12));
            result.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code <= 0x10FFFF) {
            result.push_back(static_cast<char>(0xF0 | code >> 18));
            result.push_back(static_cast<char>(0x80 | (code >> 12 & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            return false;
        }
    }
    return true;
}

/// The most that one character maps to: three characters of two units each.
constexpr int32_t MaxMappedUnits = 6;

/// A character's case in a language, worked out by the library once for each: a text in capitals asks again for every "i".
std::u32string MapCase(char32_t character, const std::string& language, bool toUpper) {
    using Key = std::tuple<std::string, char32_t, bool>;
    thread_local std::map<Key, std::u32string> known;

    Key key(language.substr(0, language.find('-')), character, toUpper);
    auto found = known.find(key);
    if (found == known.end()) {
        const icu::UnicodeString units = ToIcu({&character, 1});
        std::array<char16_t, MaxMappedUnits> mapped{};
        UErrorCode status = U_ZERO_ERROR;
        const char* const locale = std::get<std::string>(key).c_str();
        const int32_t length =
            toUpper ? u_strToUpper(mapped.data(), MaxMappedUnits, units.getBuffer(), units.length(), locale, &status)
                    : u_strToLower(mapped.data(), MaxMappedUnits, units.getBuffer(), units.length(), locale, &status);
        if (U_FAILURE(status)) {
            throw std::runtime_error(std::string("Unable to change a character's case: ") + u_errorName(status));
        }
        found = known.emplace(std::move(key), FromIcu(icu::UnicodeString(mapped.data(), length))).first;
    }
    return found->second;
}

/// No language's mapping changes these alone, but for the Greek one's upper case, which takes the accents even off the
/// Greek symbols that have no case of their own: so most characters of most texts need not be looked up.
bool KeepsCase(char32_t character) {
    const bool isGreek = (character >= 0x370 && character <= 0x3FF) || (character >= 0x1F00 && character <= 0x1FFF);
    return !isGreek && !u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_CHANGES_WHEN_CASEMAPPED);
}

bool IsPlain(char32_t character) {
    return character < 0x80;
}

/// Plain letters, "i" apart, map alike in every language.
bool HasFixedCase(char32_t character) {
    return IsPlain(character) && character != U'i' && character != U'I';
}

bool IsHangul(char32_t character) {
    return uscript_hasScript(static_cast<UChar32>(character), USCRIPT_HANGUL) && u_isalpha(static_cast<UChar32>(character));
}

bool IsInsideKoreanWord(char32_t before, char32_t after) {
    return (IsHangul(before) || IsHangul(after)) && !IsWhiteSpace(before);
}

/// The phrase dictionary takes some inflected endings for words of their own.
bool IsBeforeJapaneseEnding(char32_t before, char32_t after) {
    const bool endsStem = before == U'っ' || u_hasBinaryProperty(static_cast<UChar32>(before), UCHAR_IDEOGRAPHIC);
    return endsStem && ublock_getCode(static_cast<UChar32>(after)) == UBLOCK_HIRAGANA;
}

icu::BreakIterator& LineBreaker() {
    thread_local const std::unique_ptr<icu::BreakIterator> breaker = [] {
        // Japanese breaks between phrases, and the strict rules keep small kana and the long-vowel mark off the start of a line.
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> created(icu::BreakIterator::createLineInstance("ja@lb=strict;lw=phrase", status));
        if (U_FAILURE(status)) {
            throw std::runtime_error(std::string("Unable to load the line-breaking rules: ") + u_errorName(status));
        }
        return created;
    }();
    return *breaker;
}

} // namespace

std::u32string Decode(std::string_view utf8) {
    if (std::optional<std::u32string> decoded = DecodeWellFormed(utf8)) {
        return *std::move(decoded);
    }
    return FromIcu(icu::UnicodeString::fromUTF8({utf8.data(), static_cast<int>(utf8.size())}));
}

std::string Encode(std::u32string_view text) {
    std::string result;
    if (EncodeValid(text, result)) {
        return result;
    }
    result.clear();
    return ToIcu(text).toUTF8String(result);
}

std::u32string ToUpper(char32_t character, const std::string& language) {
    if (HasFixedCase(character)) {
        return {character >= U'a' && character <= U'z' ? character - (U'a' - U'A') : character};
    }
    if (KeepsCase(character)) {
        return {character};
    }
    return MapCase(character, language, true);
}

std::u32string ToLower(char32_t character, const std::string& language) {
    if (HasFixedCase(character)) {
        return {character >= U'A' && character <= U'Z' ? character + (U'a' - U'A') : character};
    }
    if (KeepsCase(character)) {
        return {character};
    }
    return MapCase(character, language, false);
}

std::optional<int> ScriptOf(char32_t character) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &status);
    if (U_FAILURE(status) || script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_UNKNOWN) {
        return std::nullopt;
    }
    return script;
}

bool IsWhiteSpace(char32_t character) {
    // The plain blanks are the tab, the line feed and the three controls that follow them, and the space.
    if (IsPlain(character)) {
        return character == U' ' || (character >= U'\t' && character <= U'\r');
    }
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

bool IsInvisible(char32_t character) {
    const auto code = static_cast<UChar32>(character);
    return u_iscntrl(code) || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

std::vector<bool> FindLineBreaks(std::u32string_view text) {
    const icu::UnicodeString units = ToIcu(text);
    icu::BreakIterator& breaker = LineBreaker();
    breaker.setText(units);

    // Characters are counted on from the last break, so that a long text costs no more than its length.
    std::vector<bool> breaks(text.size());
    std::size_t index = 0;
    int counted = 0;
    for (int unit = breaker.next(); unit != icu::BreakIterator::DONE && unit < units.length(); unit = breaker.next()) {
        index += static_cast<std::size_t>(units.countChar32(counted, unit - counted));
        counted = unit;
        const char32_t before = text[index - 1];
        const char32_t after = text[index];
        // Neither exception concerns two plain characters, which most breaks of most languages fall between.
        breaks[index] =
            (IsPlain(before) && IsPlain(after)) || (!IsInsideKoreanWord(before, after) && !IsBeforeJapaneseEnding(before, after));
    }
    return breaks;
}

void PrepareLineBreaks(std::string_view culture) {
    // Each thread breaks with a breaker of its own, but the engines behind the dictionaries are shared. Korean, which the
    // screens of any language may show, has no dictionary: the first Korean text that a breaker meets makes it gather every
    // character of the script, and the first in the process has the library gather first the ranges of every script.
    FindLineBreaks(U"\uD55C\uAD6D\uC5B4");
    if (culture.starts_with("ja")) {
        FindLineBreaks(U"\u65E5\u672C\u8A9E\u306E\u6587");
    }
}

} // namespace Quandrel::Engine::Unicode
