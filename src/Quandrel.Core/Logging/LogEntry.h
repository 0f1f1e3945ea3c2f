#pragma once

#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Logging/LogSeverity.h"

#include <string>

namespace Quandrel {

/// One log call, as appenders receive it.
struct LogEntry {
    /// Of several arguments, those without a name are dropped, and of equal names only the last is kept.
    LogEntry(std::string loggerSource, DateTime timestamp, int threadId, LogSeverity severity, std::string message,
             Quandrel::Args args);

    /// The message with its placeholders filled from the arguments.
    std::string FilledMessage() const;
    std::string ToString() const;

    bool operator==(const LogEntry&) const = default;

    Quandrel::Args Args;
    std::string LoggerSource;
    LogSeverity Severity;
    std::string Message; // the template, unfilled
    int ThreadId;
    DateTime Timestamp;
};

} // namespace Quandrel
