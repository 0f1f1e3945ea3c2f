/*
 * Lays a tree of settings over the default match configuration. Read starts from
 * MatchConfig::Default, and Override walks the described fields of each section, with KeyOf
 * turning the path of field names into the key to look up. The value already in place goes along
 * as the fallback, so a key that the tree lacks keeps its default.
 */
#include "Infrastructure/Config/MatchConfigReader.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cctype>
#include <string>
#include <string_view>
#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

/// The keys that are not simply the path of field names in lower camel case.
constexpr std::pair<std::string_view, std::string_view> IrregularKeys[]{
    {"serving/time", "serving/timeInSecs"},
    {"temp/returnShot_PlacementProbability_Zone1", "temp/returnShotPlacementProbabilityZone1"},
    {"temp/returnShot_PlacementProbability_Zone2", "temp/returnShotPlacementProbabilityZone2"},
    {"temp/returnShot_PlacementProbability_Zone3", "temp/returnShotPlacementProbabilityZone3"},
};

// Skipped by Override, so it keeps its default whatever the tree holds.
constexpr std::string_view FixedSetting = "temp/smashPerfectWindowWideningMult";

std::string KeyOf(const std::string& parent, std::string field) {
    field.front() = static_cast<char>(std::tolower(field.front()));
    std::string key = parent.empty() ? field : parent + "/" + field;
    // The whole path must match, so the top-level "serving/time" is renamed but a deeper path that
    // ends the same way is not.
    for (const auto& [regular, irregular] : IrregularKeys) {
        if (key == regular) {
            return std::string(irregular);
        }
    }
    return key;
}

void Override(const DictionaryPathReader& reader, const std::string& key, int& value) {
    value = reader.GetInt(key, value);
}

void Override(const DictionaryPathReader& reader, const std::string& key, float& value) {
    value = reader.GetFloat(key, value);
}

void Override(const DictionaryPathReader& reader, const std::string& key, IClosedInterval& value) {
    value = reader.GetIClosedInterval(key, value);
}

void Override(const DictionaryPathReader& reader, const std::string& key, FClosedInterval& value) {
    value = reader.GetFClosedInterval(key, value);
}

template <typename Section>
void Override(const DictionaryPathReader& reader, const std::string& path, Section& section) {
    boost::mp11::mp_for_each<boost::describe::describe_members<Section, boost::describe::mod_public>>([&](auto field) {
        if (const std::string key = KeyOf(path, field.name); key != FixedSetting) {
            Override(reader, key, section.*field.pointer);
        }
    });
}

} // namespace

Game::MatchConfig MatchConfigReader::Read(const DictionaryPathReader& reader) {
    Game::MatchConfig config = Game::MatchConfig::Default();
    Override(reader, "", config);
    return config;
}

} // namespace Quandrel::Games::Vtx::Infrastructure
