/*
 * Serves remote configuration from a map that a test fills, and each typed getter goes through one
 * template, Read. Read returns the stored value or, when the name is absent, the fallback that the
 * caller passed in. The getters then turn that plain value into a date, a duration or a list. The
 * map is read on every call, so a test can change a value while the app runs.
 */
#pragma once

#include "Application/Config/RemoteConfigData.h"
#include "Quandrel.Core/Text/Strings.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx {

/// Answers with the built-in defaults, except for the values that a test sets.
class FakeRemoteConfig final : public IRemoteConfigDataAccessor {
public:
    // The alternative stored must be the type that the getter reads: an int for GetInt and for the
    // durations, a string for GetDateTime and GetStringArray.
    std::map<std::string, RemoteConfigData::Value> Values;

    bool GetBool(std::string_view name, bool fallback) const override { return Read(name, fallback); }
    DateTime GetDateTime(std::string_view name, const std::string& fallback) const override {
        return DateTime::Parse(Read(name, fallback));
    }
    TimeSpan GetDays(std::string_view name, int fallback) const override { return TimeSpan::FromDays(Read(name, fallback)); }
    float GetFloat(std::string_view name, float fallback) const override { return Read(name, fallback); }
    TimeSpan GetHours(std::string_view name, int fallback) const override { return TimeSpan::FromHours(Read(name, fallback)); }
    int GetInt(std::string_view name, int fallback) const override { return Read(name, fallback); }
    TimeSpan GetMilliseconds(std::string_view name, int fallback) const override {
        return TimeSpan::FromMilliseconds(Read(name, fallback));
    }
    TimeSpan GetMinutes(std::string_view name, int fallback) const override {
        return TimeSpan::FromMinutes(Read(name, fallback));
    }
    TimeSpan GetSeconds(std::string_view name, int fallback) const override {
        return TimeSpan::FromSeconds(Read(name, fallback));
    }
    std::string GetString(std::string_view name, const std::string& fallback) const override { return Read(name, fallback); }

    std::vector<std::string> GetStringArray(std::string_view name, const std::string& fallback) const override {
        const std::string text = Read(name, fallback);
        // An empty text gives an empty list rather than being split, while "winter|picnic|school"
        // gives three entries.
        return text.empty() ? std::vector<std::string>{} : Split(text, "|");
    }

private:
    template <class T>
    T Read(std::string_view name, const T& fallback) const {
        const auto value = Values.find(std::string(name));
        // T comes from the fallback, and std::get throws std::bad_variant_access if the test
        // stored another type under this name.
        return value == Values.end() ? fallback : std::get<T>(value->second);
    }
};

} // namespace Quandrel::Games::Vtx
