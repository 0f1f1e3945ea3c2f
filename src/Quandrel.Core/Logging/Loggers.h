/*
 * Defines the loggers that can be combined behind one interface: a composite fans a call out, a
 * decorator enriches it, QdLogger ends the chain by making an entry for its appenders, and a null
 * logger refuses everything. Each Write is private and is reached through Log, which asks Takes
 * first. The mutexes guard only the lists that change after construction; the other fields stay as
 * the constructor set them and are read without a lock.
 */
#pragma once

#include "Quandrel.Core/Logging/ILogAppender.h"
#include "Quandrel.Core/Logging/IQdLogger.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Quandrel {

/// Turns each call at or above its minimum severity into one entry and hands it to its appenders.
class QdLogger final : public IQdLogger {
public:
    explicit QdLogger(std::vector<Ref<ILogAppender>> appenders, std::string name = {}, std::optional<LogSeverity> severity = {});
    explicit QdLogger(const Ref<ILogAppender>& appender, std::string name = {}, std::optional<LogSeverity> severity = {});

    std::string Name() const override { return name; }
    std::string ToString() const { return "QdLogger[" + name + "]"; }
    // The minimum itself is included: with Warning (400), Warning and Error (500) pass and Notice
    // (300) does not.
    bool Takes(LogSeverity severity) const override { return severity >= minimum; }
    void OnAutoCollectArgs(const Ref<IScope>& scope, ArgCollector collector) override;

private:
    void Write(LogSeverity severity, std::string_view message, const Args& args, DateTime timestamp) override;
    Args CollectArgs() const;
    void RemoveCollector(const ArgCollector& collector);
    void Deliver(const LogEntry& entry) const;

    std::vector<Ref<ILogAppender>> appenders;
    std::string name;
    LogSeverity minimum;

    // Guards argCollectors alone; mutable because the const CollectArgs locks it.
    mutable std::mutex mutex;
    // In order of registration, which matters for equal names: the argument of the later collector
    // is kept.
    std::vector<ArgCollector> argCollectors;
};

/// The loggers registered under one tag; it passes each call to all of them, with the tag as "_loggerTag".
class CompositeLogger final : public IQdLogger {
public:
    explicit CompositeLogger(std::string tag) : tag(std::move(tag)) {}

    void Add(const Ref<IQdLogger>& logger);
    void Remove(const Ref<IQdLogger>& logger);
    std::size_t Count() const { return Loggers().size(); }

    bool Takes(LogSeverity severity) const override;
    void OnAutoCollectArgs(const Ref<IScope>& scope, ArgCollector collector) override;

private:
    void Write(LogSeverity severity, std::string_view message, const Args& args, DateTime timestamp) override;
    // Returns a copy, so that callers can walk it without holding the mutex while loggers run.
    std::vector<Ref<IQdLogger>> Loggers() const;

    std::string tag;

    mutable std::mutex mutex;
    std::vector<Ref<IQdLogger>> loggers;
};

/// Appends a collector's arguments to each call.
class AutoArgCollectingLoggerDecorator final : public IQdLogger {
public:
    AutoArgCollectingLoggerDecorator(Ref<IQdLogger> logger, ArgCollector collectArgs);

    // Asks the wrapped logger, so the collector does not run for a call that logger would refuse.
    bool Takes(LogSeverity severity) const override { return logger->Takes(severity); }
    void OnAutoCollectArgs(const Ref<IScope>& scope, ArgCollector collector) override;

private:
    void Write(LogSeverity severity, std::string_view message, const Args& args, DateTime timestamp) override;

    Ref<IQdLogger> logger;
    // May be empty; Write then passes the call on with its own arguments.
    ArgCollector collectArgs;
};

/// Logs nothing.
class NullLogger final : public IQdLogger {
public:
    static Ref<IQdLogger> Instance();

    // Refusing here also spares callers the cost of arguments that are made on demand.
    bool Takes(LogSeverity) const override { return false; }
    void OnAutoCollectArgs(const Ref<IScope>&, ArgCollector) override {}

private:
    void Write(LogSeverity, std::string_view, const Args&, DateTime) override {}
};

} // namespace Quandrel
