#pragma once

#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Logging/LogSeverity.h"

#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Quandrel {

/// Called once per entry, on the logging thread.
using ArgCollector = Callback<Args()>;

/// Takes log calls, from any thread: a message template such as "Unable to load {path}." and the arguments that fill it.
/// Logging never throws into its caller.
class IQdLogger : public virtual Object {
public:
    virtual std::string Name() const;

    /// Adds the collector's arguments to every entry for as long as the scope lives.
    virtual void OnAutoCollectArgs(const Ref<IScope>& scope, ArgCollector collector) = 0;

    /// Whether an entry of that severity would be written anywhere. `Log` asks it first, so an entry that none takes costs
    /// no more than the question.
    virtual bool Takes(LogSeverity severity) const = 0;

    void Log(LogSeverity severity, std::string_view message, const Args& args = {}, std::optional<DateTime> timestamp = {});
    /// Makes the arguments only for an entry that will be written, for those that cost more than a few copies to make.
    template <std::invocable MakeArgs>
    void Log(LogSeverity severity, std::string_view message, MakeArgs&& makeArgs) {
        if (Takes(severity)) {
            Log(severity, message, Args(makeArgs()));
        }
    }

    void Debug(std::string_view message, const Args& args = {}) { Log(LogSeverity::Debug, message, args); }
    void Info(std::string_view message, const Args& args = {}) { Log(LogSeverity::Info, message, args); }
    template <std::invocable MakeArgs>
    void Info(std::string_view message, MakeArgs&& makeArgs) {
        Log(LogSeverity::Info, message, std::forward<MakeArgs>(makeArgs));
    }
    void Notice(std::string_view message, const Args& args = {}) { Log(LogSeverity::Notice, message, args); }
    void Warning(std::string_view message, const Args& args = {}) { Log(LogSeverity::Warning, message, args); }
    void Error(std::string_view message, const Args& args = {}) { Log(LogSeverity::Error, message, args); }
    void Error(std::string_view message, const std::exception_ptr& exception) { Error(message, {Arg::Exception(exception)}); }
    void Critical(std::string_view message, const Args& args = {}) { Log(LogSeverity::Critical, message, args); }
    void Alert(std::string_view message, const Args& args = {}) { Log(LogSeverity::Alert, message, args); }
    void Emergency(std::string_view message, const Args& args = {}) { Log(LogSeverity::Emergency, message, args); }

    /// A logger that appends the collector's arguments to each call and passes it on to this one.
    Ref<IQdLogger> WithAutoArgCollection(ArgCollector collector);

protected:
    virtual void Write(LogSeverity severity, std::string_view message, const Args& args, DateTime timestamp) = 0;
};

} // namespace Quandrel
