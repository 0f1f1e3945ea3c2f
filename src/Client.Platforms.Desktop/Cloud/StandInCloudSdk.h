#pragma once

#include "Client.Platforms.Desktop/Answers.h"
#include "Infrastructure/Sdk/CloudSdk.h"

namespace Quandrel::Games::Vtx::Desktop {

/// The cloud platform. Its remote configuration serves the `remote.*` settings, and its analytics go to the log.
class StandInCloudSdk final : public Infrastructure::ICloudSdk {
public:
    explicit StandInCloudSdk(Ref<GameSettings> settings);

    Task<Infrastructure::DependencyStatus> CheckAndFixDependenciesAsync() override;
    AppOptions Options() const override { return {.AppId = "spinzy-desktop", .ProjectId = "stand-in"}; }
    void OnPushTokenReceived(Action handler) override;

    // It keeps no log of its own and reports no crashes.
    void LogErrorsOnly() override {}
    void ReportUncaughtExceptionsAsFatal(bool) override {}

    Ref<Infrastructure::IAnalyticsSdk> Analytics() const override { return analytics; }
    Ref<Infrastructure::IRemoteConfigSdk> RemoteConfig() const override { return remoteConfig; }

private:
    Ref<GameSettings> settings;
    Ref<Infrastructure::IAnalyticsSdk> analytics;
    Ref<Infrastructure::IRemoteConfigSdk> remoteConfig;
};

} // namespace Quandrel::Games::Vtx::Desktop
