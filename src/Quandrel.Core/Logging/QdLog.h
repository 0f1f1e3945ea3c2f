#pragma once

#include "Quandrel.Core/Logging/IQdLogger.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Quandrel {

class ILogAppender;

/// The front of the logging system: it finds the logger of a tag or type, and logs through the default logger.
/// Whatever was not registered gets the null logger, so look a logger up after start-up, never in a static.
class QdLog {
public:
    /// The same one always, which a caller may compare its logger with as often as it likes.
    static const Ref<IQdLogger>& Null();

    static LogSeverity DefaultSeverity();

    static Ref<IQdLogger> GetForTag(std::string_view tag);
    static Ref<IQdLogger> GetForType(const std::type_info& type);

    template <class T>
    static Ref<IQdLogger> GetForType() {
        return GetForType(typeid(T));
    }

    /// By the object's run-time type, which inside a constructor is the class being constructed.
    template <class T>
    static Ref<IQdLogger> GetForTypeOf(const T* object) {
        return object != nullptr ? GetForType(typeid(*object)) : Null();
    }

    /// Whether the default logger would write an entry of that severity anywhere, for a message that costs to make.
    static bool Takes(LogSeverity severity);
    static void Log(LogSeverity severity, std::string_view message, const Args& args = {});

    static void Debug(std::string_view message, const Args& args = {}) { Log(LogSeverity::Debug, message, args); }
    static void Info(std::string_view message, const Args& args = {}) { Log(LogSeverity::Info, message, args); }
    static void Notice(std::string_view message, const Args& args = {}) { Log(LogSeverity::Notice, message, args); }
    static void Warning(std::string_view message, const Args& args = {}) { Log(LogSeverity::Warning, message, args); }
    static void Error(std::string_view message, const Args& args = {}) { Log(LogSeverity::Error, message, args); }
    static void Critical(std::string_view message, const Args& args = {}) { Log(LogSeverity::Critical, message, args); }
    static void Alert(std::string_view message, const Args& args = {}) { Log(LogSeverity::Alert, message, args); }
    static void Emergency(std::string_view message, const Args& args = {}) { Log(LogSeverity::Emergency, message, args); }

    static void Error(std::string_view message, const std::exception_ptr& exception);
    static void Critical(std::string_view message, const std::exception_ptr& exception);
    static void Alert(std::string_view message, const std::exception_ptr& exception);
    static void Emergency(std::string_view message, const std::exception_ptr& exception);

    /// The configuration, used by the start-up.
    class Admin {
    public:
        /// Where a logger is registered, until its scope ends.
        struct Targets {
            std::vector<std::string> Tags;
            std::vector<const std::type_info*> Types;
            ArgCollector AutoCollectArgs;
        };

        static Ref<IQdLogger> Register(const Ref<IScope>& scope, std::vector<Ref<ILogAppender>> appenders, std::string name,
                                       std::optional<LogSeverity> severity, const Targets& targets);
        static Ref<IQdLogger> Register(const Ref<IScope>& scope, const Ref<IQdLogger>& logger, const Targets& targets);

        static void SetDefaultLogger(Ref<IQdLogger> logger);

        /// Applies to loggers and appenders made afterwards without a severity of their own.
        static void SetDefaultSeverity(LogSeverity severity);

        static void Reset();
    };
};

} // namespace Quandrel
