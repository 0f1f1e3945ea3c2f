/*
 * Builds the game's logging around one growing list of appenders. Init makes the remote appender,
 * adds the launch's observer if there is one, sets up the capture of unhandled errors with that
 * list, and then adds the console appender before it makes the default and the named loggers.
 * Entries carry a frame count, and the remote appender asks UserIdSource who is signed in. Static
 * state changed here, such as the console listener and the stream buffer, gets a callback on the
 * scope that puts it back.
 */
#include "Engine/Platform/Console.h"
#include "Engine/Scene/Scene.h"
#include "Presentation/Initialisation/Stages.h"
#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Logging/Loggers.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core.Engine/Diagnostics/EngineConsoleLogAppender.h"
#include "Quandrel.Games.Core.Engine/Diagnostics/LineTextWriter.h"
#include "Quandrel.Games.Core.Engine/Diagnostics/TelemetryLogAppender.h"
#include "Quandrel.Games.Core/Device/DeviceInfo.h"
#include "Quandrel.Games.Core/Diagnostics/LogFileManager.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

#include <array>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <mutex>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

using Appenders = std::vector<Ref<ILogAppender>>;

// clang-format off
constexpr std::array LoggerNames{
    // Tags
    "BotBrain_p1", "BotBrain_p2", "GameCenter", "GameService", "GameService_Client", "GameService_Client_RetryingHandler",
    "LocalStore", "QdAdLoader_Interstitial", "QdAdLoader_Rewarded", "Purchasing", "ShotCalculator_p1", "ShotCalculator_p2",
    "StoreSocial", "SystemNotificationsAdapter", "Textures", "UserProfileFactory", "UserProfileMigration", "UserProfileStore",
    // Types
    "IUseCase", "AdConsentReachability", "AdsRegulator", "AdsService", "AppStarts", "BackupClient", "DeleteAccountFlow",
    "DisconnectFlow", "CloudAnalytics", "PlatformAuthenticator", "Label", "SdkAdMediationAdapter", "SdkInterstitialAd",
    "SdkRewardedAd", "MatchController", "MatchStats", "MatchView", "QdAdLoader", "QdInterstitialAd", "QdRewardedAd",
    "PlayerProvider", "ScreenManager", "ShotValidityAdjuster", "ISignInFlow", "AttributionService", "SmashAvailabilityTester",
    "SpendProfiler", "TimingWindowCalculator", "TutorialMatchController", "Umpire", "UserBehaviourSink",
    "IUserProfileBackupService"};
// clang-format on

/// Tells the telemetry appender, which is older than the container and is called on any thread, who is signed in.
class UserIdSource final : public Object {
public:
    explicit UserIdSource(const InitContext& context) : context(&context) {}

    /// Another thread is given the id that the main thread saw last.
    std::optional<std::string> UserId() {
        // The container is asked before the mutex is taken, so anything the resolve logs can come
        // back here without meeting a held lock.
        const auto current = MainThread::IsCurrent() ? TryReadUserId() : std::nullopt;
        const std::scoped_lock lock(mutex);
        // A read that yields nothing leaves the last id in place: once "a" has been seen, a failed
        // resolve still gives "a".
        if (current) {
            userId = current;
        }
        return userId;
    }

private:
    std::optional<std::string> TryReadUserId() const {
        try {
            return context.Lock()->Resolve<IAuthenticationStatusProvider>()->UserId();
        } catch (const std::exception&) {
            // Before the container is ready a resolve can fail, and the error would escape into
            // the logging call, so it counts as no id.
            return std::nullopt;
        }
    }

    // Weak, because the remote appender holds this object through its callback and must not keep
    // the context alive.
    Weak<const InitContext> context;
    std::mutex mutex;
    std::optional<std::string> userId;
};

// The scene is asked only on the main thread; an entry from another thread carries -1.
Args FrameCountArg() {
    return {Arg::Long("frameCount", MainThread::IsCurrent() ? Engine::Scene::Current().FrameCount() : -1)};
}

Ref<ILogAppender> CreateRemoteAppender(const InitContext& context) {
    // The callback below shares ownership, so the source lives as long as that callback is kept.
    const auto user = Make<UserIdSource>(context);
    return Make<TelemetryLogAppender>(context.Scope,
                                      TelemetryLogAppender::Settings{.Handler = context.Transport,
                                                                     .Uri = context.RuntimeConfig->RemoteLoggerUri(),
                                                                     .ApiKey = context.RuntimeConfig->Settings().FunctionsKey,
                                                                     .Version = context.RuntimeConfig->Version(),
                                                                     .GetUserId = [user] { return user->UserId(); }},
                                      LogSeverity::Error);
}

Ref<IQdLogger> Register(const Ref<IScope>& scope, const Appenders& appenders, const std::string& name, const std::string& tag) {
    return QdLog::Admin::Register(scope, appenders, name, {}, {.Tags = {tag}, .AutoCollectArgs = &FrameCountArg});
}

void CaptureUnhandledErrors(const Ref<IScope>& scope, const Appenders& appenders) {
    using Engine::Console::Kind;

    const auto logger = Register(scope, appenders, "Unhandled", "unhandled");
    Engine::Console::SetListener([logger](Kind kind, const std::string& message) {
        // Exceptions that the console appender itself is writing come back through this listener;
        // without the second test they would be logged again as unhandled.
        if (kind == Kind::Exception && !EngineConsoleLogAppender::IsWriting()) {
            // The trace of where the engine caught and reported it, down to the code that called into the game.
            logger->Critical("Unhandled error detected.", {Arg::String("condition", message), Arg::StackTrace("stacktrace"),
                                                           Arg::String("type", "Exception"), Arg::Bool("unhandled", true)});
        }
    });
    scope->Join([] { Engine::Console::SetListener(nullptr); });
}

} // namespace

void LOGGING::Init(const InitContext& context) {
    const Ref<IScope>& scope = context.Scope;
    QdLog::Admin::SetDefaultSeverity(LogSeverity::Error);
    scope->Join(&QdLog::Admin::Reset);

    Appenders appenders{CreateRemoteAppender(context)};
    // The observer joins before the capture is set up, so it sees unhandled errors too.
    if (context.Launch.LogObserver) {
        appenders.push_back(context.Launch.LogObserver);
    }

    // An unhandled error is on the console already.
    CaptureUnhandledErrors(scope, appenders);
    appenders.push_back(Make<EngineConsoleLogAppender>(scope));

    // The default logger is not made through Register, so it is given the frame count by hand.
    const auto defaultLogger = Make<QdLogger>(appenders, "EngineLogger");
    defaultLogger->OnAutoCollectArgs(scope, &FrameCountArg);
    QdLog::Admin::SetDefaultLogger(defaultLogger);

    for (const char* name : LoggerNames) {
        // The name doubles as the logger's single tag.
        Register(scope, appenders, name, name);
    }
}

// The variables replace values already set, and setenv changes the environment of the whole
// process, so call this before other threads read it.
void LOGGING::InitFileLogging(const InitContext& context) {
    ::setenv("QD_DEVICEMODEL", DeviceInfo::Instance()->DeviceModel.c_str(), true);
    ::setenv("QD_HOSTNAME", DeviceInfo::Instance()->DeviceName.c_str(), true);
    ::setenv("QD_VERSION", context.RuntimeConfig->Version().ToString().c_str(), true);
    LogFileManager::Initialise(context.Launch.Settings->DataDir() / "logs");
}

void LOGGING::RedirectStdIo(const InitContext& context) {
    const auto writer = std::make_shared<LineTextWriter>(
        [](const std::string& line) { Engine::Console::Write(Engine::Console::Kind::Error, line); });
    // The swap happens in the capture itself: rdbuf installs the new buffer and returns the old
    // one. Holding the writer in the callback keeps the stream's buffer alive until the original
    // is back.
    context.Scope->Join([writer, original = std::cerr.rdbuf(writer.get())] { std::cerr.rdbuf(original); });
}

} // namespace Quandrel::Games::Vtx
