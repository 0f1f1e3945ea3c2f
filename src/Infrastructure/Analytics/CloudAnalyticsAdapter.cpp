/*
 * Passes events, user ids and user properties to the analytics SDK, each within TryOrLog under a
 * message of its own. It remembers the names of the properties it has set, because Reset clears
 * them one by one.
 */
#include "Infrastructure/Analytics/CloudAnalyticsAdapter.h"

#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Logging/TryOrLog.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <variant>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

struct ToSdkValue {
    using Value = IAnalyticsSdk::Parameter::Values;

    // Flags and ints are widened to 64-bit integers: true arrives as 1, false as 0.
    Value operator()(bool flag) const { return std::int64_t{flag}; }
    Value operator()(int number) const { return std::int64_t{number}; }
    Value operator()(double number) const { return number; }
    Value operator()(Decimal number) const { return number.ToDouble(); }
    // Null text becomes an empty view. Otherwise the view points into the parameter's own string,
    // so the result must not outlive the parameter.
    Value operator()(const AnalyticsParameter::Text& text) const { return text ? std::string_view(*text) : std::string_view(); }
};

IAnalyticsSdk::Parameter ToSdk(const AnalyticsParameter& parameter) {
    return {parameter.Name, std::visit(ToSdkValue(), parameter.Value)};
}

} // namespace

void CloudAnalyticsAdapter::LogCloudEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
    TryOrLog("Unable to log the event in the analytics SDK.", [&] { sdk->LogEvent(eventName, ToArrayOf(parameters, &ToSdk)); });
}

void CloudAnalyticsAdapter::Reset() {
    TryOrLog("Unable to reset the user properties in the analytics SDK.", [&] {
        for (const std::string& name : userPropertyNames) {
            sdk->SetUserProperty(name, std::nullopt);
        }
        // Comes after the loop, so if a call throws, the names remain and the next Reset goes
        // through them again.
        userPropertyNames.clear();
    });
}

void CloudAnalyticsAdapter::SetUserId(const std::optional<std::string>& userId) {
    TryOrLog("Unable to set the user id in the analytics SDK.", [&] { sdk->SetUserId(userId); });
}

void CloudAnalyticsAdapter::SetUserProperty(const std::string& name, const std::string& property) {
    TryOrLog("Unable to set the user property in the analytics SDK.", [&] {
        sdk->SetUserProperty(name, property);
        // Recorded once per name, and only after the SDK call has returned: setting the same
        // property twice leaves one entry, which Reset clears once.
        if (std::ranges::find(userPropertyNames, name) == userPropertyNames.end()) {
            userPropertyNames.push_back(name);
        }
    });
}

} // namespace Quandrel::Games::Vtx::Infrastructure
