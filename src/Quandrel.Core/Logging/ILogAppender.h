#pragma once

#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Core/Logging/LogEntry.h"

namespace Quandrel {

/// A destination of log entries. It is called on whichever thread logged.
class ILogAppender : public virtual IDisposable {
public:
    virtual LogSeverity Severity() const = 0;
    virtual void Append(const LogEntry& entry) = 0;
    virtual bool WillLog(const LogEntry& entry) const = 0;
};

/// Takes nothing.
class NullLogAppender final : public ILogAppender {
public:
    LogSeverity Severity() const override { return {}; }
    void Append(const LogEntry&) override {}
    bool WillLog(const LogEntry&) const override { return false; }
    void Dispose() override {}
};

} // namespace Quandrel
