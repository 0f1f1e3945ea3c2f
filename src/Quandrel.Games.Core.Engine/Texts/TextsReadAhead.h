#pragma once

#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Quandrel::Games {

/// The texts of one language by their dotted ids.
using TextDictionary = std::map<std::string, Text, std::less<>>;

/// The dictionaries that a provider of a language uses: those of US English and of the language, which may be the same.
struct LanguageTexts {
    std::shared_ptr<const TextDictionary> EnglishUS;
    std::shared_ptr<const TextDictionary> Current;
};

/// Reads a language's texts on another thread, so that the frame that takes them up does not parse them: a thousand
/// texts take a frame's worth of time. The last read to end well is kept until the next take. Main thread only.
class TextsReadAhead {
public:
    static constexpr std::string_view EnglishUS = "en-US";

    /// Reads the language, and US English unless it is given. The task ends in a later pass of the main thread, with the
    /// error of a language that cannot be read; it ends at once when the language's texts are already kept.
    static Task<> Start(std::string language, std::shared_ptr<const TextDictionary> englishUS = nullptr);

    /// What was read ahead for the language when the last read to end well was of it; else read here, with US English
    /// unless it is given. Either way nothing is kept after. Throws when "Text/<language>.json" cannot be read.
    static LanguageTexts TakeOrRead(std::string_view language, std::shared_ptr<const TextDictionary> englishUS);

    /// Lets go of a dictionary on the reading thread: freeing a thousand texts takes a good part of what reading them does.
    static void Release(std::shared_ptr<const TextDictionary> dictionary);

private:
    static LanguageTexts Read(std::string_view language, std::shared_ptr<const TextDictionary> englishUS);
    static std::shared_ptr<const TextDictionary> Load(std::string_view language);
};

} // namespace Quandrel::Games
