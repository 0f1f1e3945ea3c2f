#pragma once

#include "Quandrel.Core/Lifetime/Scope.h"
#include "Quandrel.Core/Logging/Loggers.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <mutex>
#include <string>
#include <vector>

namespace Quandrel::Testing {

/// Keeps every entry it is given.
class RecordingAppender final : public ILogAppender {
public:
    LogSeverity Severity() const override { return LogSeverity::Debug; }
    bool WillLog(const LogEntry&) const override { return true; }
    void Dispose() override {}

    void Append(const LogEntry& entry) override {
        const std::lock_guard lock(mutex);
        entries.push_back(entry);
    }

    std::vector<LogEntry> Entries() const {
        const std::lock_guard lock(mutex);
        return entries;
    }

private:
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

/// While it lives, records what is logged through the default logger and under the given tags and types.
class LogCapture {
public:
    explicit LogCapture(const QdLog::Admin::Targets& targets = {}) {
        QdLog::Admin::SetDefaultLogger(QdLog::Admin::Register(scope, {appender}, "test", LogSeverity::Debug, targets));
    }

    ~LogCapture() { QdLog::Admin::SetDefaultLogger(nullptr); }

    std::vector<LogEntry> Entries() const { return appender->Entries(); }

    /// The unfilled messages from a severity up.
    std::vector<std::string> Messages(LogSeverity minimum = LogSeverity::Warning) const {
        std::vector<std::string> messages;
        for (const LogEntry& entry : Entries()) {
            if (entry.Severity >= minimum) {
                messages.push_back(entry.Message);
            }
        }
        return messages;
    }

private:
    LocalScope scope;
    Ref<RecordingAppender> appender = Make<RecordingAppender>();
};

} // namespace Quandrel::Testing
