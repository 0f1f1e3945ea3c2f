/*
 * Loads language dictionaries from JSON resources on one shared worker thread and holds the latest
 * result in a single slot. Start fills that slot; TakeOrRead empties it, or reads on the calling
 * thread when the slot does not fit, through the same Read and Load. The slot has no lock, so it
 * relies on being touched from the main thread alone.
 */
#include "Quandrel.Games.Core.Engine/Texts/TextsReadAhead.h"

#include "Engine/Platform/Resources.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Json/Json.h"
#include "Quandrel.Core/Threading/SerialWorker.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

namespace Quandrel::Games {

namespace {

struct KeptTexts {
    std::string Language;
    LanguageTexts Texts;
};

/// The start-up reads before there is a provider, so the reading thread and what it read belong to no provider.
SerialWorker& Reader() {
    static SerialWorker reader;
    return reader;
}

std::optional<KeptTexts>& Kept() {
    static std::optional<KeptTexts> kept;
    return kept;
}

} // namespace

Task<> TextsReadAhead::Start(std::string language, std::shared_ptr<const TextDictionary> englishUS) {
    if (Kept() && Kept()->Language == language) {
        co_return;
    }

    LanguageTexts read =
        co_await Reader().Run<LanguageTexts>([language, englishUS = std::move(englishUS)] { return Read(language, englishUS); });
    // Written only after the await, so a read that throws leaves the earlier texts in place.
    Kept() = KeptTexts{.Language = std::move(language), .Texts = std::move(read)};
}

LanguageTexts TextsReadAhead::TakeOrRead(std::string_view language, std::shared_ptr<const TextDictionary> englishUS) {
    // The slot is emptied even on a mismatch: with fr-FR kept, a take of de-DE drops the French
    // texts and reads the German ones.
    std::optional<KeptTexts> kept = std::exchange(Kept(), std::nullopt);
    if (kept && kept->Language == language) {
        return std::move(kept->Texts);
    }
    return Read(language, std::move(englishUS));
}

void TextsReadAhead::Release(std::shared_ptr<const TextDictionary> dictionary) {
    Reader()
        .Run<bool>([dictionary = std::move(dictionary)]() mutable {
            // Resetting inside the job ends this reference on the reading thread; the texts are
            // freed there only if no other owner remains.
            dictionary.reset();
            return true;
        })
        .DiscardOutcome();
}

LanguageTexts TextsReadAhead::Read(std::string_view language, std::shared_ptr<const TextDictionary> englishUS) {
    if (!englishUS) {
        englishUS = Load(EnglishUS);
    }
    // For en-US both members share one dictionary, which is loaded at most once.
    std::shared_ptr<const TextDictionary> current = language == EnglishUS ? englishUS : Load(language);
    return {.EnglishUS = std::move(englishUS), .Current = std::move(current)};
}

// Blank entries are dropped so that a lookup falls through to US English, and a repeated id keeps
// its last value.
std::shared_ptr<const TextDictionary> TextsReadAhead::Load(std::string_view language) {
    const std::string path = fmt::format("Text/{}.json", language);
    const std::optional<std::string> content = Engine::Resources::Read(path);
    if (!content) {
        throw MissingDataException("Unable to find the resource " + path + ".");
    }

    auto dictionary = std::make_shared<TextDictionary>();
    for (const Json texts = Json::Parse(*content); const auto& [id, value] : texts.Members()) {
        dictionary->insert_or_assign(id, Text(value.ToString(), id, std::string(language)));
    }

    // A blank entry is one that is not translated yet.
    std::erase_if(*dictionary, [](const auto& entry) { return entry.second.IsNullOrWhitespace(); });
    return dictionary;
}

} // namespace Quandrel::Games
