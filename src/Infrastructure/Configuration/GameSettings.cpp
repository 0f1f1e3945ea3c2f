/*
 * Keeps the settings chosen over the table's defaults. ReadFile hands its lines to Assign, which
 * splits them for Set, the one place that stores a value; so a stored name is known to the table
 * and its value has passed the check. Flag, Outcome, Runtime and ServicesDir read through Text and
 * rely on that.
 */
#include "Infrastructure/Configuration/GameSettings.h"

#include "Infrastructure/Configuration/SettingTable.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Text/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

const SettingDefinition& DefinitionOf(const std::string& name) {
    const auto table = SettingTable();
    const auto found = std::ranges::find(table, name, &SettingDefinition::Name);
    if (found == table.end()) {
        throw SettingException(fmt::format("Unknown setting '{}'.", name));
    }
    return *found;
}

} // namespace

GameSettings::GameSettings(std::filesystem::path dataDir) : dataDir(std::move(dataDir)) {}

void GameSettings::Set(const std::string& name, const std::string& value) {
    const SettingDefinition& definition = DefinitionOf(name);
    if (!definition.Accepts(value)) {
        throw SettingException(fmt::format("The setting '{}' must be {}.", name, definition.Expectation()));
    }
    if (std::exchange(values[name], value) != value) {
        // The loop runs over a copy, so a listener may add or stop listeners without upsetting it.
        // The new value is already stored when they are told.
        for (const auto listeners = this->listeners; const Listener& listener : listeners) {
            listener.Told(name);
        }
    }
}

CompleteToken GameSettings::OnChanged(Callback<void(const std::string&)> listener) {
    const std::uint64_t id = nextListener++;
    listeners.push_back({id, std::move(listener)});
    return CompleteToken::Leaving<&GameSettings::StopTelling>(*this, *this, id);
}

void GameSettings::StopTelling(std::uint64_t listener) {
    const auto found = std::ranges::lower_bound(listeners, listener, {}, &Listener::Id);
    // An id already removed lands on the next one: with 0 and 2 left, stopping 1 finds 2, which
    // must stay.
    if (found != listeners.end() && found->Id == listener) {
        listeners.erase(found);
    }
}

void GameSettings::Assign(std::string_view assignment) {
    // The first equals sign splits, so the value may hold more of them: "service.key=a=b" gives
    // "a=b".
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        throw SettingException(fmt::format("The setting '{}' has no value: write NAME=VALUE.", assignment));
    }
    Set(Trim(assignment.substr(0, equals)), Trim(assignment.substr(equals + 1)));
}

void GameSettings::ReadFile(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) {
        throw SettingException(fmt::format("Unable to find the configuration file '{}'.", file.string()));
    }

    // Lines take effect in order, so those before a faulty one stay applied when it throws. A #
    // further along a line belongs to the value.
    for (const std::string& raw : Split(QdFile::ReadAllText(file), "\n")) {
        const std::string line = Trim(raw);
        if (!line.empty() && !line.starts_with('#')) {
            Assign(line);
        }
    }
}

// A setting that was given its own default still counts as set.
bool GameSettings::IsSet(const std::string& name) const {
    return values.contains(DefinitionOf(name).Name);
}

// The reference may point into the stored values, where a later Set of the same name changes the
// text behind it.
const std::string& GameSettings::Text(const std::string& name) const {
    const auto found = values.find(name);
    return found != values.end() ? found->second : DefinitionOf(name).Default;
}

bool GameSettings::Flag(const std::string& name) const {
    return ToBool(Text(name));
}

StandInOutcome GameSettings::Outcome(const std::string& name) const {
    using enum StandInOutcome;
    static const std::map<std::string, StandInOutcome> outcomes = {
        {"succeed", Succeed}, {"fail", Fail}, {"cancel", Cancel}, {"silent", Silent}};
    // A server's extra words, such as "down", make this throw std::out_of_range.
    return outcomes.at(Text(name));
}

StringMap<std::string> GameSettings::RemoteValues() const {
    StringMap<std::string> remote;
    for (const auto& [name, value] : values) {
        if (name.starts_with(RemoteSettingPrefix)) {
            remote.emplace(name.substr(RemoteSettingPrefix.size()), value);
        }
    }
    return remote;
}

RuntimeSettings GameSettings::Runtime() const {
    return {.ServiceUrl = Text("service.url"),
            .ServiceKey = Text("service.key"),
            .FunctionsUrl = Text("functions.url"),
            .FunctionsKey = Text("functions.key"),
            .PasswordSuffix = Text("storage.passwordSuffix")};
}

std::filesystem::path GameSettings::ServicesDir() const {
    const std::string& chosen = Text("standin.servicesDir");
    // With no data folder given either, this is the relative path "services".
    return chosen.empty() ? dataDir / "services" : std::filesystem::path(chosen);
}

} // namespace Quandrel::Games::Vtx::Infrastructure
