#pragma once

#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"
#include "Quandrel.Games.Core.Engine/Texts/TextsReadAhead.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quandrel::Games {

struct Money;

/// Looks texts up by dotted id in the dictionary of the current language, then in the US-English one. Main thread only.
class TextProvider final : public Object {
public:
    static constexpr std::string_view EnglishUS = TextsReadAhead::EnglishUS;
    static constexpr std::string_view NotFoundText = "oops!";

    /// Both take up what `TextsReadAhead` has read for the language, and otherwise read it. Both throw when the resource
    /// "Text/<language>.json" cannot be read; a change that fails changes nothing.
    explicit TextProvider(std::string_view language);
    void ChangeLanguage(std::string_view language);

    /// Reads a language's texts ahead, so that the next change to it takes them up rather than reading them then. The task
    /// ends in a later pass of the main thread, with the error of a language that cannot be read.
    Task<> PrepareLanguage(std::string language);

    /// An unknown id is logged and reported as missing, and gives `NotFoundText`.
    Text Get(std::string_view textId) const;
    Text operator[](std::string_view textId) const { return Get(textId); }
    Text Get_WithException(std::string_view textId) const;
    std::optional<Text> TryGet(std::string_view textId) const;

    /// The text of a random id that the regular expression matches. The second form leaves US English out. A pattern
    /// anchored with "^" that begins with plain characters is sought only among the ids that begin with them, rather than
    /// through all of them, and one that is nothing more takes them all without trying a match.
    Text GetRandom(std::string_view idPattern) const;
    std::optional<Text> TryGetRandom(std::string_view idPattern) const;
    /// The texts of every id that the regular expression matches in the current language, in the order of their ids; an
    /// anchored pattern is sought as by `GetRandom`, but no US English text stands in when none matches.
    std::vector<Text> GetAll(std::string_view idPattern) const;

    /// Fills the text's placeholders. Whatever goes wrong is logged, and leaves the text as it is.
    template <class... Args>
    Text Format(std::string_view textId, const Args&... args) const {
        return FormatWith(textId, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
    }

    template <class... Args>
    Text Format_WithException(std::string_view textId, const Args&... args) const {
        return FormatOrThrow(textId, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
    }

    /// Whether the text has one bare placeholder for each of at least one argument; logs what does not match.
    static bool ValidateFormatting(std::string_view text, std::size_t argumentCount);

    Text FormatMoney(const std::optional<Money>& price, std::string_view fallbackId) const;

    Text FormatTime_Days(int days) const;
    Text FormatTime_DaysHours(int days, int hours) const;
    Text FormatTime_Hours(double hours) const;
    Text FormatTime_HoursMinutes(int hours, int minutes) const;
    Text FormatTime_Mins(int minutes) const;
    Text FormatTime_Minutes(int minutes) const;
    Text FormatTime_MinutesSeconds(int minutes, int seconds) const;
    Text FormatTime_Seconds(int seconds) const;

private:
    using Dictionary = TextDictionary;

    /// The texts of the dictionary whose ids the pattern matches, in the order of their ids. A search goes through every id
    /// that may match, and the same pattern is sought again and again, such as a character's banter each time a match is
    /// found, so the answer is kept for as long as the dictionary is.
    const std::vector<const Text*>& Matching(const Dictionary& dictionary, std::string_view idPattern) const;
    std::optional<Text> PickFrom(const Dictionary& dictionary, std::string_view idPattern) const;

    Text FormatWith(std::string_view textId, std::span<const FormatArg> args) const;
    Text FormatOrThrow(std::string_view textId, std::span<const FormatArg> args) const;
    void LogFormatError(std::string_view textId, const Text& text, std::span<const FormatArg> args) const;

    std::string currentLang{EnglishUS}; ///< What a failed first change reports that it changed from.
    std::shared_ptr<const Dictionary> currentDic;
    std::shared_ptr<const Dictionary> englishUSDic;
    mutable std::map<std::pair<const Dictionary*, std::string>, std::vector<const Text*>, std::less<>> matchesByPattern;
};

using ITextProvider = TextProvider;

} // namespace Quandrel::Games
