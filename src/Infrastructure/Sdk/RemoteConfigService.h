#pragma once

#include "Application/Config/RemoteConfigData.h"
#include "Infrastructure/Sdk/CloudSdk.h"
#include "Quandrel.Core/Text/StringHash.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quandrel::Games::Vtx::Infrastructure {

/// Fetches the remote configuration and reads its values. Until it has started, every read logs an error and gives the default.
/// A value read is kept as read until the next activation, which alone changes what the source gives.
class RemoteConfigService final : public IRemoteConfigDataAccessor {
public:
    /// Waits seven seconds at most for the fetch; values that come later are read after the next activation.
    Task<> InitAsync(Ref<IRemoteConfigSdk> sdk);

    /// Activates what has been fetched meanwhile. Never faults.
    Task<> UpdateAsync() { return Activate("UpdateAsync"); }

    bool GetBool(std::string_view name, bool defaultValue) const override;
    DateTime GetDateTime(std::string_view name, const std::string& defaultValue) const override;
    TimeSpan GetDays(std::string_view name, int defaultValue) const override;
    float GetFloat(std::string_view name, float defaultValue) const override;
    TimeSpan GetHours(std::string_view name, int defaultValue) const override;
    int GetInt(std::string_view name, int defaultValue) const override;
    TimeSpan GetMilliseconds(std::string_view name, int defaultValue) const override;
    TimeSpan GetMinutes(std::string_view name, int defaultValue) const override;
    TimeSpan GetSeconds(std::string_view name, int defaultValue) const override;
    std::string GetString(std::string_view name, const std::string& defaultValue) const override;
    std::vector<std::string> GetStringArray(std::string_view name, const std::string& defaultValue) const override;

private:
    using ReadValue = std::variant<bool, int, float, TimeSpan, std::string, std::optional<std::string>, std::vector<std::string>>;

    /// A value as one kind of read made it, since it is the kind and not only the type that says how its text was taken.
    struct Kept {
        std::string_view Kind;
        ReadValue Value;
    };

    Task<> Activate(std::string caller);
    void Forget();

    template <class T>
    T Read(std::string_view name, std::string_view kind, T defaultValue, auto parse) const;
    TimeSpan ReadSpan(std::string_view name, std::string_view kind, int defaultValue, TimeSpan (*fromUnits)(double)) const;

    Ref<IRemoteConfigSdk> remoteConfig;
    /// Rules read the same few values at every call, and each read of the source looks its text up and parses it.
    mutable std::mutex keptMutex;
    mutable StringMap<Kept> kept;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
