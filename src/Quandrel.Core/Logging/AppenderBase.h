#pragma once

#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Logging/ILogAppender.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <optional>

namespace Quandrel {

/// An appender that belongs to a scope and takes the entries at or above its severity.
class AppenderBase : public ILogAppender, public QdBase {
public:
    LogSeverity Severity() const override { return severity; }
    bool WillLog(const LogEntry& entry) const override { return entry.Severity >= Severity(); }

protected:
    AppenderBase(const Ref<IScope>& scope, std::optional<LogSeverity> severity)
        : QdBase(scope), severity(severity.value_or(QdLog::DefaultSeverity())) {}

private:
    LogSeverity severity;
};

} // namespace Quandrel
