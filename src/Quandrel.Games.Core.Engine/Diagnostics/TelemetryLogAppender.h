#pragma once

#include "Quandrel.Core/Http/HttpClient.h"
#include "Quandrel.Core/Json/Json.h"
#include "Quandrel.Core/Logging/AppenderBase.h"
#include "Quandrel.Games.Core/Device/QdVersion.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace Quandrel::Games {

/// Posts log entries as JSON to the telemetry function, from any thread and without waiting: at most four at a time and
/// nineteen in a run, which bounds the traffic of a burst of errors.
class TelemetryLogAppender final : public AppenderBase {
public:
    struct Settings {
        Ref<IHttpHandler> Handler;
        std::string Uri;
        std::string ApiKey;
        QdVersion Version;
        Callback<std::optional<std::string>()> GetUserId; // called on the logging thread
    };

    TelemetryLogAppender(const Ref<IScope>& scope, Settings settings, std::optional<LogSeverity> severity = {});

    bool WillLog(const LogEntry& entry) const override { return enabled && AppenderBase::WillLog(entry); }
    void Append(const LogEntry& entry) override;

    /// What goes on the wire.
    Json Create_EntryDto(const LogEntry& entry) const;

private:
    Json CreateMeta() const;

    /// Gives the next entry that may be posted now, counted as in flight.
    std::optional<Json> TakeAttempt();
    void PostAndRetry();
    Task<> Post(Json entry);

    Settings settings;
    Ref<HttpClient> client;

    std::mutex mutex;
    std::deque<Json> entryQueue;
    int inFlightCount = 0;
    int sessionCount = 0;
    std::atomic<bool> enabled = true;
};

} // namespace Quandrel::Games
