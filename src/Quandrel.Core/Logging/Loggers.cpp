/*
 * Carries a log call from the caller to the appenders. Log drops what Takes refuses and stamps the
 * time, then the virtual Write does the work: a composite passes the call on to its loggers, a
 * decorator adds arguments, and QdLogger builds the entry and delivers it. Failures on the way are
 * reported to standard error, so that one collector, appender or logger does not stop the rest.
 * Lists that can change are copied under a mutex and walked after it is released.
 */
#include "Quandrel.Core/Logging/Loggers.h"

#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Logging/InternalErrors.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Core/Time/Clock.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace Quandrel {

namespace {

/// Threads are numbered from 1 in the order in which they first log.
int CurrentThreadId() {
    static std::atomic<int> threadCount = 0;
    // Initialized once per thread, so the shared counter is touched only at a thread's first
    // entry.
    thread_local const int id = ++threadCount;
    return id;
}

void AppendExpanded(const Args& args, Args& expanded) {
    for (const Arg& arg : args) {
        if (!arg.Name.starts_with(Arg::ExplodedPrefix)) {
            expanded.push_back(arg);
            continue;
        }

        // An argument named "_*user" that holds the properties Id and Age becomes "user.Id" and
        // "user.Age". If it holds no Args, As gives an empty list and the argument vanishes.
        const std::string prefix = arg.Name.substr(Arg::ExplodedPrefix.size()) + '.';
        for (const Arg& property : arg.As<Args>()) {
            expanded.push_back({prefix + property.Name, property.Value});
        }
    }
}

void ReportLostEntry(LogSeverity severity, std::string_view message, const Args& args) {
    std::string lines;
    for (const Arg& arg : args) {
        lines += fmt::format("{0} = {1}\n", arg.Name, arg.AsString());
    }
    // When nothing but whitespace is left, the search gives npos, and adding 1 wraps to 0, so the
    // whole text is erased.
    lines.erase(lines.find_last_not_of(" \t\r\n") + 1);

    ReportInternalError("The log entry that triggered this error was:\n{0}: '{1}'\nArgs:\n{2}", EnumName(severity), message,
                        lines);
}

// Made before anyone takes a count of the live objects.
[[maybe_unused]] const bool isNullLoggerMade = static_cast<bool>(NullLogger::Instance());

} // namespace

std::string IQdLogger::Name() const {
    // The typeid of the dereferenced object gives its dynamic type, so a class that does not
    // override this is named after itself, not after the interface.
    return ShortNameOf(typeid(*this));
}

void IQdLogger::Log(LogSeverity severity, std::string_view message, const Args& args, std::optional<DateTime> timestamp) {
    if (!Takes(severity)) {
        return;
    }
    Write(severity, message, args, timestamp ? *timestamp : UtcClock::Now());
}

Ref<IQdLogger> IQdLogger::WithAutoArgCollection(ArgCollector collector) {
    return Make<AutoArgCollectingLoggerDecorator>(this, std::move(collector));
}

// The default severity is read here once; a later change to it does not reach a logger that
// already exists.
QdLogger::QdLogger(std::vector<Ref<ILogAppender>> appenders, std::string name, std::optional<LogSeverity> severity)
    : appenders(std::move(appenders)),
      name(name.empty() ? "not_set" : std::move(name)),
      minimum(severity.value_or(QdLog::DefaultSeverity())) {}

QdLogger::QdLogger(const Ref<ILogAppender>& appender, std::string name, std::optional<LogSeverity> severity)
    : QdLogger(std::vector{appender}, std::move(name), severity) {}

void QdLogger::OnAutoCollectArgs(const Ref<IScope>& scope, ArgCollector collector) {
    if (!collector) {
        return;
    }

    // Must come before the move below, after which the collector may no longer hold its callback.
    scope->Join(Bind(this, &QdLogger::RemoveCollector, collector));
    const std::lock_guard lock(mutex);
    argCollectors.push_back(std::move(collector));
}

void QdLogger::RemoveCollector(const ArgCollector& collector) {
    const std::lock_guard lock(mutex);
    // Removes one match only, so a collector registered twice stays until its second removal.
    if (const auto found = std::ranges::find(argCollectors, collector); found != argCollectors.end()) {
        argCollectors.erase(found);
    }
}

Args QdLogger::CollectArgs() const {
    std::unique_lock lock(mutex);
    // The collectors run on a copy with the lock released, so that one of them may register or
    // remove collectors here without a deadlock, and a slow one does not hold up other threads.
    const std::vector<ArgCollector> collectors = argCollectors;
    lock.unlock();

    Args collected;
    for (const ArgCollector& collector : collectors) {
        std::ranges::move(collector(), std::back_inserter(collected));
    }
    return collected;
}

void QdLogger::Write(LogSeverity severity, std::string_view message, const Args& args, DateTime timestamp) {
    try {
        Args all = CollectArgs();
        // The call's own arguments follow the collected ones because LogEntry keeps the last of
        // equal names: user=1 from a collector and user=2 from the call give user=2.
        AppendExpanded(args, all);
        Deliver(LogEntry(name, timestamp, CurrentThreadId(), severity, std::string(message), std::move(all)));
    } catch (...) {
        ReportInternalError("Internal {0} error.\n{1}", "QdLogger", CurrentExceptionText());
        ReportLostEntry(severity, message, args);
    }
}

void QdLogger::Deliver(const LogEntry& entry) const {
    for (const Ref<ILogAppender>& held : appenders) {
        ILogAppender& appender = *held;
        // The try sits inside the loop, so an appender that throws loses the entry only for
        // itself.
        try {
            if (appender.WillLog(entry)) {
                appender.Append(entry);
            }
        } catch (...) {
            ReportInternalError("Internal {0} error whilst appending to {1}.\n{2}", "QdLogger", ShortNameOf(typeid(appender)),
                                CurrentExceptionText());
            ReportLostEntry(entry.Severity, entry.Message, entry.Args);
        }
    }
}

void CompositeLogger::Add(const Ref<IQdLogger>& logger) {
    const std::lock_guard lock(mutex);
    // Skips null and loggers already present, so that no logger gets the same call twice from this
    // list.
    if (logger && std::ranges::find(loggers, logger) == loggers.end()) {
        loggers.push_back(logger);
    }
}

void CompositeLogger::Remove(const Ref<IQdLogger>& logger) {
    const std::lock_guard lock(mutex);
    std::erase(loggers, logger);
}

std::vector<Ref<IQdLogger>> CompositeLogger::Loggers() const {
    const std::lock_guard lock(mutex);
    return loggers;
}

bool CompositeLogger::Takes(LogSeverity severity) const {
    const std::lock_guard lock(mutex);
    // Asks under the lock, so a logger's Takes must not call back into this composite. With no
    // loggers the answer is false and Log drops the call.
    return std::ranges::any_of(loggers, [severity](const Ref<IQdLogger>& logger) { return logger->Takes(severity); });
}

void CompositeLogger::OnAutoCollectArgs(const Ref<IScope>& scope, ArgCollector collector) {
    // Reaches the loggers present now; one added later does not get this collector.
    for (const Ref<IQdLogger>& logger : Loggers()) {
        logger->OnAutoCollectArgs(scope, collector);
    }
}

void CompositeLogger::Write(LogSeverity severity, std::string_view message, const Args& args, DateTime timestamp) {
    Args tagged = args;
    // Added last so that it wins over a "_loggerTag" the caller passed.
    tagged.push_back(Arg::String("_loggerTag", tag));

    for (const Ref<IQdLogger>& held : Loggers()) {
        IQdLogger& logger = *held;
        try {
            // Goes through Log so that each logger applies its own minimum, and hands over the
            // timestamp so that all of them record the same time.
            logger.Log(severity, message, tagged, timestamp);
        } catch (...) {
            ReportInternalError("Internal {0} error whilst logging to {1}.\nThe message being logged was {2}: \"{3}\".\n{4}",
                                "QdLog", ShortNameOf(typeid(logger)), EnumName(severity), message, CurrentExceptionText());
        }
    }
}

AutoArgCollectingLoggerDecorator::AutoArgCollectingLoggerDecorator(Ref<IQdLogger> logger, ArgCollector collectArgs)
    : logger(std::move(logger)), collectArgs(std::move(collectArgs)) {}

void AutoArgCollectingLoggerDecorator::OnAutoCollectArgs(const Ref<IScope>& scope, ArgCollector collector) {
    logger->OnAutoCollectArgs(scope, std::move(collector));
}

void AutoArgCollectingLoggerDecorator::Write(LogSeverity severity, std::string_view message, const Args& args,
                                             DateTime timestamp) {
    Args all = args;
    try {
        if (collectArgs) {
            // Unlike the collectors of QdLogger, these arguments come after the call's own, so at
            // equal names the collected value is the one an entry keeps. If the collector throws,
            // the call goes on with its own arguments.
            std::ranges::move(collectArgs(), std::back_inserter(all));
        }
    } catch (...) {
        ReportInternalError("Internal {0} error.\n{1}", "QdLog", CurrentExceptionText());
    }
    logger->Log(severity, message, all, timestamp);
}

Ref<IQdLogger> NullLogger::Instance() {
    // The initialization of a local static runs once even when several threads arrive together, so
    // they all share one instance.
    static auto* const instance = new NullLogger;
    return instance;
}

} // namespace Quandrel
