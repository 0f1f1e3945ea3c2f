#pragma once

#include "Infrastructure/Sdk/CloudSdk.h"
#include "Infrastructure/Sdk/RemoteConfigService.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

/// Brings the cloud platform up: analytics, crash reporting, remote configuration and, later, push messaging.
class PlatformSdk final : public Object {
public:
    explicit PlatformSdk(Ref<ICloudSdk> sdk) : sdk(std::move(sdk)) {}

    /// Never faults: what fails is logged and stays off.
    Task<> InitAsync();
    void InitMessaging();

    Ref<IAnalyticsSdk> Analytics() const { return sdk->Analytics(); }
    const Ref<RemoteConfigService>& RemoteConfig() const { return remoteConfig; }

private:
    Task<> InitCore();

    Ref<ICloudSdk> sdk;
    Ref<RemoteConfigService> remoteConfig = Make<RemoteConfigService>();
    bool initialised = false;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
