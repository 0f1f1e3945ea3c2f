#pragma once

#include "Application/Config/RemoteConfigData.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quandrel::Games::Vtx::Infrastructure {

/// The cloud platform's remote configuration.
class IRemoteConfigSdk : public virtual Object {
public:
    /// News that values have changed on the server.
    struct Update {
        std::optional<std::string> Error;
        std::optional<std::vector<std::string>> UpdatedKeys;
    };

    /// The defaults are the game's own table, which outlives every call: taken by value, the table was copied whole in a
    /// frame of the start.
    virtual Task<> SetDefaultsAsync(const std::map<std::string, RemoteConfigData::Value>& defaults) = 0;
    virtual Task<> FetchAsync() = 0;

    /// Makes the values of the latest completed fetch the ones that are read.
    virtual Task<> ActivateAsync() = 0;

    /// The active value, else the default, as text. Throws for an unknown name.
    virtual std::string GetValue(std::string_view name) const = 0;

    virtual void OnConfigUpdate(Callback<void(const Update&)> listener) = 0;
};

/// The cloud platform's analytics.
class IAnalyticsSdk : public virtual Object {
public:
    /// A parameter as the event's own, which it views for the length of the call.
    struct Parameter {
        using Values = std::variant<std::int64_t, double, std::string_view>;

        std::string_view Name;
        Values Value;

        bool operator==(const Parameter&) const = default;
    };

    virtual void EnableCollection() = 0;
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;

    // No value clears.
    virtual void SetUserId(const std::optional<std::string>& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::optional<std::string>& value) = 0;
};

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, Unavailable)

/// The cloud platform's core, and the way to its services.
class ICloudSdk : public virtual Object {
public:
    struct AppOptions {
        std::string AppId;
        std::string DatabaseUrl;
        std::string MessageSenderId;
        std::string ProjectId;
    };

    virtual void LogErrorsOnly() = 0;
    virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    virtual AppOptions Options() const = 0;
    virtual void ReportUncaughtExceptionsAsFatal(bool fatal) = 0;
    virtual void OnPushTokenReceived(Action handler) = 0;

    virtual Ref<IAnalyticsSdk> Analytics() const = 0;
    virtual Ref<IRemoteConfigSdk> RemoteConfig() const = 0;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
