/*
 * Loads typed values from a JSON file into one map and writes them back, by way of a form with a
 * separate table for each type. Changes stay in memory until `Save` is called.
 */
#include "Engine/Platform/StoredSettings.h"

#include "Engine/Platform/Console.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Json/JsonConvert.h"

#include <utility>

namespace Quandrel::Engine {

namespace {

template <typename T>
using Table = std::map<std::string, T>;

/// JSON alone would not tell the integer 1 from the float 1.
struct SettingsFile {
    Table<int> Integers;
    Table<float> Floats;
    Table<std::string> Texts;

    QD_JSON_FIELDS(Integers, Floats, Texts)

    void Add(const std::string& key, int value) { Integers[key] = value; }
    void Add(const std::string& key, float value) { Floats[key] = value; }
    void Add(const std::string& key, const std::string& value) { Texts[key] = value; }
};

} // namespace

StoredSettings::StoredSettings(std::filesystem::path path) : file(std::move(path)) {
    if (!std::filesystem::exists(file)) {
        return;
    }

    Console::Guard([this] {
        const auto stored = DeserializeJson<SettingsFile>(QdFile::ReadAllText(file));
        // The whole file is parsed before the first insert. `insert` keeps an entry that is
        // already there, so a key in several tables stays an integer before a float, and a float
        // before a text.
        values.insert(stored.Integers.begin(), stored.Integers.end());
        values.insert(stored.Floats.begin(), stored.Floats.end());
        values.insert(stored.Texts.begin(), stored.Texts.end());
    });
}

void StoredSettings::Save() const {
    SettingsFile stored;
    for (const auto& [key, value] : values) {
        // The type held picks the `Add` overload, so a float 1 returns as a float.
        std::visit([&](const auto& typed) { stored.Add(key, typed); }, value);
    }
    QdFile::WriteAllText(file, SerializeJson(stored));
}

} // namespace Quandrel::Engine
