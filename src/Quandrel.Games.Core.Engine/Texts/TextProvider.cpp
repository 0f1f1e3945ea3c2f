/*
 * Finds texts by id, or by a pattern over ids, and fills in their placeholders. ChangeLanguage
 * sets the two dictionaries that the lookups read, the current language's and US English, so the
 * constructor runs it first. Pattern searches go through Matching, which remembers pointers into
 * those dictionaries; the remembered lists must therefore be dropped before a dictionary is
 * replaced. Formatting by id fetches the text, checks its placeholders against the arguments, and
 * then formats it, either falling back to the raw text or throwing.
 */
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"

#include "Engine/Platform/ContentReport.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Regex.h"
#include "Quandrel.Core/Text/Strings.h"
#include "Quandrel.Games.Core/Commerce/Money.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace Quandrel::Games {

namespace {

struct MoneyFormat {
    std::string_view CcyCode;
    std::string_view Pattern;
};

// N2 prints two decimals and N0 none, as yen and won prices have no fraction.
constexpr auto MoneyFormats = std::to_array<MoneyFormat>({
    {"BRL", "R${0:N2}"},
    {"CHF", "Fr.{0:N2}"},
    {"EUR", "€{0:N2}"},
    {"GBP", "£{0:N2}"},
    {"INR", "₹{0:N2}"},
    {"JPY", "¥{0:N0}"},
    {"KRW", "₩{0:N0}"},
    {"MXN", "${0:N2}"},
    {"SEK", "kr{0:N2}"},
    {"TRY", "₺{0:N2}"},
    {"USD", "${0:N2}"},
});

/// Returns what it logged.
std::string ReportMissing(std::string_view lead, std::string_view what) {
    const std::string message = fmt::format("{}{}", lead, what);
    QdLog::Warning(message);
    // The report gets the id or pattern alone, without the lead that the log message has.
    Engine::ContentReport::AddMissing(fmt::format("text {}", what));
    return message;
}

constexpr std::string_view MissingIdLead = "Unable to find text with ID: ";

// Turns 5 into "05" but leaves 123 as it is. The result is a string, so the text it goes into
// needs only a plain placeholder.
std::string TwoDigits(int number) {
    return Format("{0:00}", number);
}

/// The numbers in the placeholders such as "{0}", in order; one too large for an int is none. Every formatted label is
/// checked, so this is a scan rather than a regex.
std::vector<std::optional<int>> Placeholders(std::string_view text) {
    std::vector<std::optional<int>> found;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const auto end = text.find_first_not_of("0123456789", open + 1);
        // At least one digit and then the closing brace: "{0}" counts, while "{}", "{a}" and
        // "{0:N2}" do not.
        if (end != std::string_view::npos && end > open + 1 && text[end] == '}') {
            // A number too large still adds an empty entry, so it counts towards the total but
            // matches no index.
            found.push_back(TryParseInt(text.substr(open + 1, end - open - 1)));
        }
    }
    return found;
}

/// What every id that an anchored pattern matches begins with.
struct Lead {
    // Empty when nothing is known of the beginning; every id begins with that, so the search then
    // covers them all.
    std::string Characters;
    bool IsWholePattern = false; ///< Then every id that begins with them matches, and no match need be tried.
    bool ThenDigit = false;      ///< Of a whole pattern: so long as a digit comes next, as in the numbered texts' "\.\d+".
};

// The cast is needed because isdigit is undefined for negative values, which the bytes of
// non-ASCII text can be. Past the end the answer is false.
bool DigitAt(std::string_view text, std::size_t at) {
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0;
}

/// The plain characters after an anchored pattern's leading "^", up to the first one with a meaning of its own, less one
/// that a quantifier makes optional. None for a pattern that may match anywhere or offers alternatives, which only a look
/// at every id can answer. A pattern that ends in one or more digits after them needs no match either.
Lead AnchoredLead(std::string_view pattern) {
    constexpr std::string_view Special = "^$.[]()?*+{}|\\";
    constexpr std::string_view Optional = "?*{";
    if (!pattern.starts_with('^') || pattern.contains('|')) {
        return {};
    }

    Lead lead;
    for (std::size_t at = 1; at < pattern.size(); ++at) {
        char character = pattern[at];
        // Has to come before the backslash test, which would end the lead here. Nothing anchors
        // the pattern's end, so one digit is enough, and "\d" and "\d+" accept the same ids.
        if (const std::string_view rest = pattern.substr(at); rest == R"(\d)" || rest == R"(\d+)") {
            lead.IsWholePattern = lead.ThenDigit = true;
            return lead;
        }
        if (character == '\\') {
            // An escaped letter or digit is a class or a reference, any other escaped character stands for itself.
            if (at + 1 == pattern.size() || std::isalnum(static_cast<unsigned char>(pattern[at + 1])) != 0) {
                return lead;
            }
            character = pattern[++at];
        } else if (Special.contains(character)) {
            return lead;
        }
        // These quantifiers allow zero occurrences, so "^ab*" guarantees only "a". A plus demands
        // one, so "^ab+" keeps "ab" and stops at the plus on the next turn.
        if (at + 1 < pattern.size() && Optional.contains(pattern[at + 1])) {
            return lead;
        }
        lead.Characters += character;
    }
    // Reached only when the pattern is used up, as with "^menu\.title", whose lead is
    // "menu.title".
    lead.IsWholePattern = true;
    return lead;
}

} // namespace

TextProvider::TextProvider(std::string_view language) {
    ChangeLanguage(language);
}

void TextProvider::ChangeLanguage(std::string_view language) {
    // The test of currentDic makes the first call load its texts whatever currentLang holds.
    if (currentDic && language == currentLang) {
        return;
    }

    // Loading may throw, so it fills a local first; after a failure the old language stays fully
    // in use.
    LanguageTexts next;
    try {
        next = language == EnglishUS && englishUSDic ? LanguageTexts{.EnglishUS = englishUSDic, .Current = englishUSDic}
                                                     : TextsReadAhead::TakeOrRead(language, englishUSDic);
    } catch (...) {
        throw QdException(fmt::format("Unable to change language from {} to {}.", currentLang, language),
                          std::current_exception());
    }

    // The lists point into the old dictionaries and are keyed by their addresses, so they must go
    // before either dictionary can be freed.
    matchesByPattern.clear();
    englishUSDic = std::move(next.EnglishUS);
    // On the first call there is no previous dictionary to release.
    if (std::shared_ptr<const Dictionary> previous = std::exchange(currentDic, std::move(next.Current))) {
        TextsReadAhead::Release(std::move(previous));
    }
    currentLang = language;
}

// The language is taken by value because the coroutine may still need it after the caller's own
// string is gone.
Task<> TextProvider::PrepareLanguage(std::string language) {
    if (language != currentLang && language != EnglishUS) {
        co_await TextsReadAhead::Start(std::move(language), englishUSDic);
    }
}

std::optional<Text> TextProvider::TryGet(std::string_view textId) const {
    // The current language wins, and US English fills in for ids it lacks.
    for (const Dictionary* dictionary : {currentDic.get(), englishUSDic.get()}) {
        if (const auto entry = dictionary->find(textId); entry != dictionary->end()) {
            return entry->second;
        }
    }
    return std::nullopt;
}

Text TextProvider::Get(std::string_view textId) const {
    if (std::optional<Text> text = TryGet(textId)) {
        return *std::move(text);
    }
    ReportMissing(MissingIdLead, textId);
    // Built from a plain string, so the result has no id or language.
    return std::string(NotFoundText);
}

Text TextProvider::Get_WithException(std::string_view textId) const {
    if (std::optional<Text> text = TryGet(textId)) {
        return *std::move(text);
    }
    // The miss is logged and reported before the throw, and the exception carries the logged
    // message.
    throw QdException(ReportMissing(MissingIdLead, textId));
}

const std::vector<const Text*>& TextProvider::Matching(const Dictionary& dictionary, std::string_view idPattern) const {
    // The dictionary is part of the key, since one pattern can be searched in both with different
    // results.
    std::pair key(&dictionary, std::string(idPattern));
    if (const auto known = matchesByPattern.find(key); known != matchesByPattern.end()) {
        return known->second;
    }

    // The ids are in order, so those that begin with the lead are together, and nothing else can match.
    const Lead lead = AnchoredLead(idPattern);
    const std::optional<Regex> pattern = lead.IsWholePattern ? std::nullopt : std::optional<Regex>(idPattern);
    std::vector<const Text*> matches;
    // Starts at the first id not before the lead and stops at the first that no longer begins with
    // it.
    for (auto entry = dictionary.lower_bound(lead.Characters);
         entry != dictionary.end() && entry->first.starts_with(lead.Characters); ++entry) {
        // Without a regex the lead decides: for "^tip\.\d+", the id "tip.1" is taken and "tip.x"
        // is not.
        if (pattern ? pattern->IsMatch(entry->first) : !lead.ThenDigit || DigitAt(entry->first, lead.Characters.size())) {
            matches.push_back(&entry->second);
        }
    }
    // An empty list is stored as well, so a pattern without matches is not searched for again.
    return matchesByPattern.emplace(std::move(key), std::move(matches)).first->second;
}

std::optional<Text> TextProvider::PickFrom(const Dictionary& dictionary, std::string_view idPattern) const {
    const std::vector<const Text*>& matches = Matching(dictionary, idPattern);
    return matches.empty() ? std::nullopt : std::optional(*PickRandom(matches));
}

std::optional<Text> TextProvider::TryGetRandom(std::string_view idPattern) const {
    return PickFrom(*currentDic, idPattern);
}

Text TextProvider::GetRandom(std::string_view idPattern) const {
    // English is searched only when the current language has no match at all, so a pick never
    // mixes the two.
    if (std::optional<Text> text = TryGetRandom(idPattern).or_else([&] { return PickFrom(*englishUSDic, idPattern); })) {
        return *std::move(text);
    }
    ReportMissing("Unable to get random text with ID pattern: ", idPattern);
    return std::string(NotFoundText);
}

// Searches the current language only and reports nothing when it finds nothing. The texts are
// copies, so they outlast a change of language.
std::vector<Text> TextProvider::GetAll(std::string_view idPattern) const {
    const std::vector<const Text*>& matches = Matching(*currentDic, idPattern);
    std::vector<Text> texts;
    texts.reserve(matches.size());
    for (const Text* text : matches) {
        texts.push_back(*text);
    }
    return texts;
}

Text TextProvider::FormatWith(std::string_view textId, std::span<const FormatArg> args) const {
    Text text = Get(textId);
    // The answer is ignored on purpose: a mismatch is logged, but formatting is still tried, and
    // if that throws the caller gets the text with its placeholders unfilled.
    ValidateFormatting(text.ToString(), args.size());
    try {
        return text.CreateBasedOnThis(FormatArgs(text.ToString(), args));
    } catch (const std::exception&) {
        LogFormatError(textId, text, args);
        return text;
    }
}

Text TextProvider::FormatOrThrow(std::string_view textId, std::span<const FormatArg> args) const {
    const Text text = Get_WithException(textId);
    // Here a mismatch ends the call, even one that formatting itself would accept.
    if (!ValidateFormatting(text.ToString(), args.size())) {
        throw QdException(fmt::format("Unable to format text with ID: {}", textId));
    }

    try {
        return text.CreateBasedOnThis(FormatArgs(text.ToString(), args));
    } catch (const std::exception&) {
        LogFormatError(textId, text, args);
        throw;
    }
}

// To be called from within a catch block, since it logs the exception being handled.
void TextProvider::LogFormatError(std::string_view textId, const Text& text, std::span<const FormatArg> args) const {
    const auto values = ToArrayOf(args, [](const FormatArg& arg) { return arg.ToString({}, Culture::Current()); });
    QdLog::Error("Unable to format text.",
                 {Arg::String("lang", currentLang), Arg::String("textId", std::string(textId)),
                  Arg::String("text", text.ToString()), Arg::Strings("args", values), Arg::Exception(std::current_exception())});
}

bool TextProvider::ValidateFormatting(std::string_view text, std::size_t argumentCount) {
    const std::vector<std::optional<int>> found = Placeholders(text);

    std::vector<std::string> faults;
    // With equal counts, each index from 0 up has to occur exactly once, in whatever order. "{1}
    // of {0}" passes with two arguments; "{0} {0}" yields two faults, a duplicate 0 and a missing
    // 1.
    if (found.size() == argumentCount) {
        for (int index = 0; index < std::ssize(found); ++index) {
            const auto uses = std::ranges::count(found, std::optional(index));
            if (uses != 1) {
                faults.push_back(uses == 0 ? fmt::format("No placeholder at index: {0}", index)
                                           : fmt::format("Duplicate placeholder for index: {0} ({1})", index, uses));
            }
        }
    } else if (found.empty()) {
        faults.push_back(fmt::format("No placeholders, {0} args.", argumentCount));
    } else if (argumentCount == 0) {
        faults.push_back(fmt::format("{0} placeholder(s), empty args.", found.size()));
    } else {
        faults.push_back(fmt::format("{0} placeholder(s), {1} args.", found.size(), argumentCount));
    }

    for (const std::string& fault : faults) {
        QdLog::Error(fault);
    }
    // Without arguments the answer is false even when no fault was logged, so FormatOrThrow
    // rejects such a call.
    return faults.empty() && argumentCount > 0;
}

Text TextProvider::FormatMoney(const std::optional<Money>& price, std::string_view fallbackId) const {
    if (!price) {
        return Get(fallbackId);
    }

    const auto known = std::ranges::find(MoneyFormats, price->CcyCode, &MoneyFormat::CcyCode);
    // An unlisted currency shows the amount followed by its code. The listed patterns use only the
    // first argument and leave the code unused.
    return Quandrel::Format(known != MoneyFormats.end() ? known->Pattern : "{0:N2} {1}", price->Value, price->CcyCode);
}

Text TextProvider::FormatTime_Days(int days) const {
    return Format("general.time.days", days);
}

Text TextProvider::FormatTime_DaysHours(int days, int hours) const {
    return Format("general.time.days_hours", days, TwoDigits(hours));
}

Text TextProvider::FormatTime_Hours(double hours) const {
    // Rounds to the nearest hour, halves away from zero: 2.5 becomes 3.
    return Format("general.time.hours", std::llround(hours));
}

Text TextProvider::FormatTime_HoursMinutes(int hours, int minutes) const {
    return Format("general.time.hours_minutes", hours, TwoDigits(minutes));
}

Text TextProvider::FormatTime_Mins(int minutes) const {
    // Only exactly 1 takes the singular id; 0 takes the plural.
    return Format(minutes == 1 ? "general.time.min" : "general.time.mins", minutes);
}

Text TextProvider::FormatTime_Minutes(int minutes) const {
    return Format(minutes == 1 ? "general.time.minute" : "general.time.minutes", minutes);
}

// Minutes are neither padded nor carried into hours: 75 and 5 are passed on as 75 and "05".
Text TextProvider::FormatTime_MinutesSeconds(int minutes, int seconds) const {
    return Format("general.time.minutes_seconds", minutes, TwoDigits(seconds));
}

Text TextProvider::FormatTime_Seconds(int seconds) const {
    return Format(seconds == 1 ? "general.time.second" : "general.time.seconds", seconds);
}

} // namespace Quandrel::Games
