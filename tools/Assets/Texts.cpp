/*
 * Merges the JSON files of each locale's folder into one dictionary and plans one output file per
 * locale. Mistakes are thrown as source errors with the line they stand on, which is worked out
 * from the raw text because the parsed JSON no longer knows it.
 */
#include "Assets/Texts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Quandrel::Assets {

namespace {

// Counts the line breaks before the offset, so the first line is 1.
int LineAt(std::string_view source, size_t offset) {
    return 1 + int(std::ranges::count(source.substr(0, offset), '\n'));
}

void MergeTopic(const Path& file, Dictionary& dictionary) {
    const std::string source = ReadFile(file);
    nlohmann::json topic;
    try {
        topic = nlohmann::json::parse(source);
    } catch (const nlohmann::json::parse_error& error) {
        throw SourceError({file, LineAt(source, error.byte)}, error.what());
    }

    for (const auto& entry : topic.items()) {
        const auto fault = [&](std::string_view message) {
            return SourceError({file, LineAt(source, source.find('"' + entry.key() + '"'))},
                               fmt::format("'{}' {}", entry.key(), message));
        };

        // items() also walks arrays, with the indices as keys, so the topic itself is checked here
        // too.
        if (!topic.is_object() || !entry.value().is_string()) {
            throw fault("is not an id with a text");
        }
        const auto& text = entry.value().get_ref<const std::string&>();
        // emplace leaves an existing entry alone and returns it, so one comparison serves new and
        // repeated ids; the same wording twice is accepted.
        if (dictionary.emplace(entry.key(), text).first->second != text) {
            throw fault("is worded differently in another file of this locale");
        }
    }
}

} // namespace

std::map<std::string, Dictionary> ReadDictionaries(const Project& project) {
    std::map<std::string, Dictionary> dictionaries;
    for (const Path& file : FilesUnder(project.Sources("Text"), ".json")) {
        // The folder that holds the file names the locale: Text/en-GB/Menu.json belongs to en-GB.
        MergeTopic(file, dictionaries[file.parent_path().filename().string()]);
    }

    // British English lists only where it differs.
    if (dictionaries.contains("en-GB")) {
        // merge takes only the ids that are missing, and takes them out of its source, hence the
        // copy of en-US.
        dictionaries["en-GB"].merge(Dictionary(dictionaries["en-US"]));
    }
    return dictionaries;
}

void PlanTexts(const Project& project, Plan& plan) {
    for (const auto& [locale, dictionary] : ReadDictionaries(project)) {
        plan.Add(fmt::format("Text/{}.json", locale), nlohmann::json(dictionary).dump(0));
    }
}

} // namespace Quandrel::Assets
