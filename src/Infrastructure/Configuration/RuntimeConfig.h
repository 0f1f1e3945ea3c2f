#pragma once

#include "Application/Platform.h"

#include <string>

namespace Quandrel::Games::Vtx::Infrastructure {

/// What the settings can change about a build. The default hosts do not exist: the local stand-ins answer for them.
struct RuntimeSettings {
    std::string ServiceUrl = "https://service.spinzy.invalid/";
    std::string ServiceKey = "LocalStandInKeyForTheGameService";
    std::string FunctionsUrl = "https://functions.spinzy.invalid/";
    std::string FunctionsKey = "LocalStandInKeyForTheCloudFunctions0000000000000000000000000000";

    /// A profile saved under one suffix cannot be read under another.
    std::string PasswordSuffix = "keep-your-eye-on-the-ball-and-follow-through";
};

/// The facts of this build: its version, and the servers that it talks to.
class RuntimeConfig final : public IReleaseVersionConfig {
public:
    explicit RuntimeConfig(RuntimeSettings settings = {});

    const RuntimeSettings& Settings() const { return settings; }

    std::string Environment() const override { return "PRD"; }
    bool IsEnvPrd() const { return Environment() == "PRD"; }
    std::string BuildConfig() const { return "release"; }
    QdVersion Version() const override { return {1, 1, 44, 6}; }
    int ReleaseNumber() const override { return Version().Release; }
    int LatestProfileVersion() const;

    /// The game service's root, ending in a slash, and the version of its interface.
    const std::string& BaseUri() const { return settings.ServiceUrl; }
    int ServiceVersion() const { return 2; }

    std::string RemoteLoggerUri() const { return settings.FunctionsUrl + "Telemetry-Logger"; }
    std::string BackupUri() const { return settings.FunctionsUrl + "UserProfile-Backup-v002"; }
    std::string CreateUri() const { return settings.FunctionsUrl + "UserProfile-Create-v002"; }
    std::string DeleteUri() const { return settings.FunctionsUrl + "UserProfile-Delete-v002"; }
    std::string RestoreUri() const { return settings.FunctionsUrl + "UserProfile-Restore-v002"; }

private:
    RuntimeSettings settings;
};

using IGameServiceConfig = RuntimeConfig;
using IUserProfileBackupServiceConfig = RuntimeConfig;

} // namespace Quandrel::Games::Vtx::Infrastructure
