#include "Quandrel.Core/Logging/QdLog.h"

#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/InternalErrors.h"
#include "Quandrel.Core/Logging/Loggers.h"
#include "Quandrel.Core/Text/Strings.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace Quandrel {

namespace {

struct LoggerRegistry {
    std::mutex Mutex;
    std::map<std::string, Ref<CompositeLogger>, std::less<>> ByTag;
    Ref<IQdLogger> DefaultLogger;
    std::atomic<LogSeverity> DefaultSeverity = LogSeverity::Debug;
};

/// Never destroyed, so that logging works while statics are torn down.
LoggerRegistry& Registry() {
    static auto* const registry = new LoggerRegistry;
    return *registry;
}

Ref<IQdLogger> TheDefaultLogger() {
    const std::lock_guard lock(Registry().Mutex);
    return Registry().DefaultLogger;
}

Ref<CompositeLogger> CompositeFor(const std::string& tag) {
    const std::lock_guard lock(Registry().Mutex);
    Ref<CompositeLogger>& composite = Registry().ByTag[tag];
    if (!composite) {
        composite = Make<CompositeLogger>(tag);
    }
    return composite;
}

void DropWhenEmpty(const std::string& tag) {
    const std::lock_guard lock(Registry().Mutex);
    const auto found = Registry().ByTag.find(tag);
    if (found != Registry().ByTag.end() && found->second->Count() == 0) {
        Registry().ByTag.erase(found);
    }
}

void AddUnderTag(const Ref<IScope>& scope, const Ref<IQdLogger>& logger, const std::string& tag) {
    if (IsNullOrWhitespace(tag)) {
        return;
    }

    const Ref<CompositeLogger> composite = CompositeFor(tag);
    composite->Add(logger);
    scope->Join([composite, logger, tag] {
        composite->Remove(logger);
        DropWhenEmpty(tag);
    });
}

/// A type's tags, made once: every resource hold and many controls look their loggers up as they are made, thousands of
/// times in the frame that builds a screen.
struct TypeTags {
    std::string Full;
    std::string Short;
};

const TypeTags& TagsOf(const std::type_info& type) {
    // By the type's own record: another record of the same type only makes a second entry. Never destroyed, as the
    // registry is not.
    struct Known {
        std::mutex Mutex;
        std::unordered_map<const std::type_info*, TypeTags> Tags;
    };
    static auto* const known = new Known;

    const std::lock_guard lock(known->Mutex);
    auto found = known->Tags.find(&type);
    if (found == known->Tags.end()) {
        found = known->Tags.emplace(&type, TypeTags{FullNameOf(type), ShortNameOf(type)}).first;
    }
    return found->second;
}

Args ExceptionArgs(const std::exception_ptr& exception) {
    return exception ? Args{Arg::Exception(exception)} : Args{};
}

} // namespace

Ref<IQdLogger> QdLog::Null() {
    return NullLogger::Instance();
}

LogSeverity QdLog::DefaultSeverity() {
    return Registry().DefaultSeverity;
}

Ref<IQdLogger> QdLog::GetForTag(std::string_view tag) {
    const std::lock_guard lock(Registry().Mutex);
    const auto found = Registry().ByTag.find(tag);
    return found != Registry().ByTag.end() ? Ref<IQdLogger>(found->second) : Null();
}

Ref<IQdLogger> QdLog::GetForType(const std::type_info& type) {
    const TypeTags& tags = TagsOf(type);
    const Ref<IQdLogger> exact = GetForTag(tags.Full);
    return exact != Null() ? exact : GetForTag(tags.Short);
}

bool QdLog::Takes(LogSeverity severity) {
    const Ref<IQdLogger> logger = TheDefaultLogger();
    return logger && logger->Takes(severity);
}

void QdLog::Log(LogSeverity severity, std::string_view message, const Args& args) {
    if (const Ref<IQdLogger> logger = TheDefaultLogger()) {
        logger->Log(severity, message, args);
    }
}

void QdLog::Error(std::string_view message, const std::exception_ptr& exception) {
    Error(message, ExceptionArgs(exception));
}

void QdLog::Critical(std::string_view message, const std::exception_ptr& exception) {
    Critical(message, ExceptionArgs(exception));
}

void QdLog::Alert(std::string_view message, const std::exception_ptr& exception) {
    Alert(message, ExceptionArgs(exception));
}

void QdLog::Emergency(std::string_view message, const std::exception_ptr& exception) {
    Emergency(message, ExceptionArgs(exception));
}

Ref<IQdLogger> QdLog::Admin::Register(const Ref<IScope>& scope, std::vector<Ref<ILogAppender>> appenders, std::string name,
                                      std::optional<LogSeverity> severity, const Targets& targets) {
    return Register(scope, Make<QdLogger>(std::move(appenders), std::move(name), severity), targets);
}

Ref<IQdLogger> QdLog::Admin::Register(const Ref<IScope>& scope, const Ref<IQdLogger>& logger, const Targets& targets) {
    const std::string name = logger ? logger->Name() : "";
    try {
        logger->OnAutoCollectArgs(scope, targets.AutoCollectArgs);
    } catch (...) {
        ReportInternalError("Internal {0} error whilst registering logger named: {1}.\n{2}", "QdLog", name,
                            CurrentExceptionText());
        return Null();
    }

    for (const std::type_info* type : targets.Types) {
        try {
            AddUnderTag(scope, logger, type != nullptr ? FullNameOf(*type) : "");
        } catch (...) {
            ReportInternalError("Internal {0} error whilst registering logger named: {1} of type: {2}.\n{3}", "QdLog", name,
                                ShortNameOf(*type), CurrentExceptionText());
        }
    }
    for (const std::string& tag : targets.Tags) {
        try {
            AddUnderTag(scope, logger, tag);
        } catch (...) {
            ReportInternalError("Internal {0} error whilst registering logger named: {1} with tag: {2}.\n{3}", "QdLog", name, tag,
                                CurrentExceptionText());
        }
    }
    return logger;
}

void QdLog::Admin::SetDefaultLogger(Ref<IQdLogger> logger) {
    const std::lock_guard lock(Registry().Mutex);
    std::swap(Registry().DefaultLogger, logger);
}

void QdLog::Admin::SetDefaultSeverity(LogSeverity severity) {
    Registry().DefaultSeverity = severity;
}

void QdLog::Admin::Reset() {
    SetDefaultLogger(nullptr);
    SetDefaultSeverity({});

    decltype(LoggerRegistry::ByTag) dropped; // freed outside the lock
    const std::lock_guard lock(Registry().Mutex);
    dropped.swap(Registry().ByTag);
}

} // namespace Quandrel
