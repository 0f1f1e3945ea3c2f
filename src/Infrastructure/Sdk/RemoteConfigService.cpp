/*
 * Loads remote values at start-up and turns their text into typed results. InitAsync sets the
 * defaults, gives the fetch a limited time, activates what arrived and then listens for updates.
 * The typed getters pass a parser and a kind to Read, which consults the kept values before it
 * asks the source and gives the caller's default when a read fails. One mutex guards the kept
 * values, and Activate empties them so that later reads see the new ones.
 */
#include "Infrastructure/Sdk/RemoteConfigService.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/FormatException.h"
#include "Quandrel.Core/Text/Strings.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <functional>
#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

constexpr TimeSpan FetchTimeout = QdTime::Ms(7000);

std::string ParseError(std::string_view name, std::string_view kind) {
    return fmt::format("RemoteConfig parse error: unable to parse '{}' as {}.", name, kind);
}

/// The settings file refuses such a number already, but a remote source hands over whatever text it has.
template <class T>
T NotNegative(T number) {
    // The negated comparison also refuses NaN, for which every ordered comparison is false;
    // testing with < would let it through.
    if (!(number >= LeastRemoteNumber)) {
        throw FormatException("The number is below zero.");
    }
    return number;
}

float ToFloat(std::string_view text) {
    const auto number = TrySafeParseToFloat(text);
    if (!number || !std::isfinite(*number)) {
        throw FormatException("The text is not a number that a float holds.");
    }
    return NotNegative(*number);
}

int ToCount(std::string_view text) {
    return NotNegative(ToInt(text));
}

/// Allows white space around the parts.
std::optional<DateTime> TryParseUtc(std::string_view text) {
    // Most values are written as ISO 8601 already, which the parts put together would only give again.
    if (const auto time = DateTime::TryParse(text)) {
        return time->WithKind(DateTimeKind::Utc);
    }

    std::string compact;
    for (const std::string& part : Split(ReplaceAll(Trim(text), "\t", " "), " ")) {
        // Only the first part with a colon gets a T before it, and only when a date stands before
        // it and no T does. A date, 10:30 and Z as three parts become the date followed by
        // T10:30Z; a lone 10:30 stays as it is.
        const bool startsTime = !compact.contains(':') && part.contains(':') && !compact.empty() && !part.starts_with('T');
        compact += startsTime && !compact.ends_with('T') ? "T" + part : part;
    }

    const auto time = DateTime::TryParse(compact);
    return time ? std::optional(time->WithKind(DateTimeKind::Utc)) : std::nullopt;
}

// Only logs. Changed keys reach readers at the next activation, and as a free function the
// listener holds no reference to the service.
void LogUpdate(const IRemoteConfigSdk::Update& update) {
    if (update.Error) {
        QdLog::Warning("The remote configuration's update listener reported an error.", {Arg::String("error", *update.Error)});
    } else if (!update.UpdatedKeys) {
        QdLog::Error("The remote configuration's update listener returned an empty updated-keys array.");
    } else {
        QdLog::Debug(fmt::format("{} remote keys updated: {}", update.UpdatedKeys->size(), Join(", ", *update.UpdatedKeys)));
    }
}

} // namespace

Task<> RemoteConfigService::InitAsync(Ref<IRemoteConfigSdk> sdk) {
    remoteConfig = std::move(sdk);
    co_await remoteConfig->SetDefaultsAsync(RemoteConfigData::DefaultValues());
    // Reads may have kept values while the defaults were being set; dropping them lets the
    // defaults show.
    Forget();

    // The fetch is not cancelled when the delay wins, and its own outcome is not examined here, so
    // a slow fetch does not hold up the start.
    const std::vector<Task<>> race{remoteConfig->FetchAsync(), Task<>::Delay(FetchTimeout)};
    co_await Task<>::WhenAny(race);

    co_await Activate("InitAsync");
    remoteConfig->OnConfigUpdate(&LogUpdate);
}

Task<> RemoteConfigService::Activate(std::string caller) {
    try {
        co_await remoteConfig->ActivateAsync();
    } catch (...) {
        QdLog::Error(fmt::format("Unable to activate the remote configuration's changes in {}.", caller),
                     std::current_exception());
    }
    Forget(); // also after a failure, which may have activated a part
}

void RemoteConfigService::Forget() {
    const std::lock_guard lock(keptMutex);
    kept.clear();
}

// A value that fails to read is not kept, so that each read of it logs its error again. A value read for the first time
// is looked up, read and kept under one lock, so that its name is searched for once and copied only as it is kept.
template <class T>
T RemoteConfigService::Read(std::string_view name, std::string_view kind, T defaultValue, auto parse) const {
    std::exception_ptr failure;
    {
        const std::lock_guard lock(keptMutex);
        const auto found = kept.find(name);
        // Days and hours are both a TimeSpan, so the type alone cannot tell them apart: text 2
        // kept by GetDays is two days and must not answer GetHours. A different kind is parsed
        // afresh and replaces the entry.
        if (found != kept.end() && found->second.Kind == kind) {
            // GetString and GetDateTime share the kind "string" but keep different types, so the
            // type is checked as well.
            if (const T* value = std::get_if<T>(&found->second.Value)) {
                return *value;
            }
        }
        try {
            T value = parse(remoteConfig->GetValue(name));
            if (found != kept.end()) {
                found->second = Kept{kind, value};
            } else {
                // Kept holds the kind as a view, so its text must outlive the entry; the getters
                // pass literals.
                kept.emplace(name, Kept{kind, value});
            }
            return value;
        } catch (...) {
            // Logged after the block ends, so that the mutex is not held while the logger runs.
            failure = std::current_exception();
        }
    }
    QdLog::Error(ParseError(name, kind), failure);
    return defaultValue;
}

// Converts the default with the same function as the remote text, so both are in one unit: for
// GetMinutes, text 90 gives FromMinutes(90.0), one and a half hours. Only the remote number is
// checked against the lower bound.
TimeSpan RemoteConfigService::ReadSpan(std::string_view name, std::string_view kind, int defaultValue,
                                       TimeSpan (*fromUnits)(double)) const {
    return Read(name, kind, fromUnits(defaultValue),
                [fromUnits](std::string_view text) { return fromUnits(static_cast<double>(NotNegative(ToLong(text)))); });
}

bool RemoteConfigService::GetBool(std::string_view name, bool defaultValue) const {
    return Read(name, "bool", defaultValue, &ToBool);
}

int RemoteConfigService::GetInt(std::string_view name, int defaultValue) const {
    return Read(name, "int", defaultValue, &ToCount);
}

float RemoteConfigService::GetFloat(std::string_view name, float defaultValue) const {
    return Read(name, "float", defaultValue, &ToFloat);
}

TimeSpan RemoteConfigService::GetDays(std::string_view name, int defaultValue) const {
    return ReadSpan(name, "TimeSpan (Days)", defaultValue, &TimeSpan::FromDays);
}

TimeSpan RemoteConfigService::GetHours(std::string_view name, int defaultValue) const {
    return ReadSpan(name, "TimeSpan (Hours)", defaultValue, &TimeSpan::FromHours);
}

TimeSpan RemoteConfigService::GetMinutes(std::string_view name, int defaultValue) const {
    return ReadSpan(name, "TimeSpan (Minutes)", defaultValue, &TimeSpan::FromMinutes);
}

TimeSpan RemoteConfigService::GetSeconds(std::string_view name, int defaultValue) const {
    return ReadSpan(name, "TimeSpan (Seconds)", defaultValue, &TimeSpan::FromSeconds);
}

TimeSpan RemoteConfigService::GetMilliseconds(std::string_view name, int defaultValue) const {
    return ReadSpan(name, "TimeSpan (Milliseconds)", defaultValue, &TimeSpan::FromMilliseconds);
}

std::string RemoteConfigService::GetString(std::string_view name, const std::string& defaultValue) const {
    return Read(name, "string", defaultValue, std::identity());
}

std::vector<std::string> RemoteConfigService::GetStringArray(std::string_view name, const std::string& defaultValue) const {
    return Read(name, "string[]", RemoteItems(defaultValue), &RemoteItems);
}

DateTime RemoteConfigService::GetDateTime(std::string_view name, const std::string& defaultValue) const {
    // An empty optional as the default tells a failed read, which Read has logged already, from
    // text that is no date. Only the text is kept, so the date is parsed at each call.
    if (const auto text = Read(name, "string", std::optional<std::string>(), std::identity())) {
        if (const auto time = TryParseUtc(*text)) {
            return *time;
        }
        QdLog::Error(ParseError(name, "DateTime"));
    }

    if (const auto time = TryParseUtc(defaultValue)) {
        return *time;
    }
    QdLog::Error(ParseError(fmt::format("{} (default)", name), "DateTime"));
    return DateTime::MinValue;
}

} // namespace Quandrel::Games::Vtx::Infrastructure
