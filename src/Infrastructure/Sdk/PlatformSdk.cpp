/*
 * Starts the cloud SDK in stages and decides which failure ends the start and which is only
 * logged. InitAsync awaits InitCore first and stops if it throws; the analytics, crash reporting
 * and remote configuration steps that follow each fail alone. InitCore sets the flag that
 * InitMessaging checks, so messaging has to be started after InitAsync has got that far.
 */
#include "Infrastructure/Sdk/PlatformSdk.h"

#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Logging/TryOrLog.h"
#include "Quandrel.Core/Text/Enum.h"

namespace Quandrel::Games::Vtx::Infrastructure {

Task<> PlatformSdk::InitAsync() {
    try {
        co_await InitCore();
    } catch (...) {
        QdLog::Error("Unable to initialise the platform SDK.", std::current_exception());
        // Without a working core the remote configuration is not handed its source, so its reads
        // give their defaults.
        co_return;
    }

    TryOrLog("Unable to initialise analytics.", [&] { sdk->Analytics()->EnableCollection(); });
    TryOrLog("Unable to set up crash reporting.", [&] { sdk->ReportUncaughtExceptionsAsFatal(false); });

    try {
        co_await remoteConfig->InitAsync(sdk->RemoteConfig());
    } catch (...) {
        QdLog::Error("Unable to initialise the remote configuration.", std::current_exception());
    }
}

Task<> PlatformSdk::InitCore() {
    sdk->LogErrorsOnly();
    const DependencyStatus status = co_await sdk->CheckAndFixDependenciesAsync();
    if (status != DependencyStatus::Available) {
        throw QdInvalidOperationException("The platform SDK's dependencies are not met: " + EnumName(status));
    }

    const ICloudSdk::AppOptions options = sdk->Options();
    // Set only once the dependency check has passed, so a throw above leaves InitMessaging a
    // logged no-op.
    initialised = true;
    QdLog::Debug("The platform SDK is ready.",
                 {Arg::String("AppId", options.AppId), Arg::String("DatabaseUrl", options.DatabaseUrl),
                  Arg::String("MessageSenderId", options.MessageSenderId), Arg::String("ProjectId", options.ProjectId)});
}

void PlatformSdk::InitMessaging() {
    if (!initialised) {
        QdLog::Debug("Push messaging cannot be initialised because the platform SDK is not initialised.");
        return;
    }

    TryOrLog("Unable to initialise push messaging.",
             [&] { sdk->OnPushTokenReceived([] { QdLog::Debug("Received a push registration token."); }); });
}

} // namespace Quandrel::Games::Vtx::Infrastructure
