#include "Quandrel.Core/Logging/QdLog.h"

#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/InternalErrors.h"
#include "Quandrel.Core/Logging/Loggers.h"
#include "Quandrel.Core/Text/StringHash.h"
#include "Quandrel.Core/Text/Strings.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quandrel {

namespace {

struct LoggerRegistry {
    std::mutex Mutex;
    std::map<std::string, Ref<CompositeLogger>, std::less<>> ByTag;
    /// Counts the tags that came or went: what a tag finds changes only then, as its composite takes the loggers that
    /// are added to it or removed from it in place.
    std::atomic<std::uint64_t> TagChanges = 0;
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
        ++Registry().TagChanges;
    }
    return composite;
}

void DropWhenEmpty(const std::string& tag) {
    const std::lock_guard lock(Registry().Mutex);
    const auto found = Registry().ByTag.find(tag);
    if (found != Registry().ByTag.end() && found->second->Count() == 0) {
        Registry().ByTag.erase(found);
        ++Registry().TagChanges;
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

Ref<IQdLogger> FoundForTag(std::string_view tag) {
    const std::lock_guard lock(Registry().Mutex);
    const auto found = Registry().ByTag.find(tag);
    return found != Registry().ByTag.end() ? Ref<IQdLogger>(found->second) : QdLog::Null();
}

/// The logger that a type or tag last found, and the number of tag changes that it was found at: every resource hold and
/// many controls look their loggers up as they are made, thousands of times in the frame that builds a screen, and some
/// textures and use cases theirs on every use, while tags come and go only at start-up and in tests.
struct Found {
    static constexpr std::uint64_t Never = ~std::uint64_t{0};

    Ref<IQdLogger> Logger;
    std::uint64_t At = Never;
};

/// A type's tags: its full and short names, which stay where they are for the rest of the run.
struct KnownType {
    std::string_view Full;
    std::string_view Short;
    Found Last;
};

class KnownTargets {
public:
    /// Never destroyed, as the registry is not.
    static KnownTargets& Instance() {
        static auto* const known = new KnownTargets;
        return *known;
    }

    Ref<IQdLogger> LoggerOf(const std::type_info& type) {
        // Read first: a tag that comes or goes during the search below makes what it finds stale at once.
        const std::uint64_t changes = Registry().TagChanges;
        std::unique_lock lock(mutex);
        KnownType& known = TypeEntry(type);
        return Answer(lock, known.Last, {known.Full, known.Short}, changes);
    }

    Ref<IQdLogger> LoggerOf(std::string_view tag) {
        const std::uint64_t changes = Registry().TagChanges;
        std::unique_lock lock(mutex);
        auto& [name, last] = TagEntry(tag);
        return Answer(lock, last, {name, {}}, changes);
    }

    /// Lets go of the loggers found, so that none outlives a reset of the registry.
    void Forget() {
        std::vector<Ref<IQdLogger>> dropped; // let go outside the lock
        const std::lock_guard lock(mutex);
        const auto forget = [&](Found& found) {
            dropped.push_back(std::exchange(found.Logger, nullptr));
            found.At = Found::Never;
        };
        for (auto& [type, known] : types) {
            forget(known.Last);
        }
        for (auto& [tag, found] : tags) {
            forget(found);
        }
    }

private:
    /// The logger of the first of the tags searched that has one, kept until tags change. An entry and its tags are never
    /// changed once made, and never leave their map, so they are searched outside the lock.
    static Ref<IQdLogger> Answer(std::unique_lock<std::mutex>& lock, Found& last, std::array<std::string_view, 2> searched,
                                 std::uint64_t changes) {
        if (last.At == changes) {
            return last.Logger;
        }
        lock.unlock();
        Ref<IQdLogger> found = QdLog::Null();
        for (const std::string_view tag : searched) {
            if (!tag.empty() && (found = FoundForTag(tag)) != QdLog::Null()) {
                break;
            }
        }

        lock.lock();
        std::swap(last.Logger, found);
        last.At = changes;
        Ref<IQdLogger> answer = last.Logger;
        lock.unlock(); // the one replaced is let go outside it
        return answer;
    }

    std::pair<const std::string, Found>& TagEntry(std::string_view tag) {
        auto found = tags.find(tag);
        if (found == tags.end()) {
            found = tags.emplace(std::string(tag), Found{}).first;
        }
        return *found;
    }

    KnownType& TypeEntry(const std::type_info& type) {
        // By the type's own record: another record of the same type only makes a second entry.
        auto found = types.find(&type);
        if (found == types.end()) {
            found = types.emplace(&type, KnownType{.Full = FullNameOf(type), .Short = ShortNameOf(type)}).first;
        }
        return found->second;
    }

    std::mutex mutex;
    std::unordered_map<const std::type_info*, KnownType> types;
    StringMap<Found> tags;
};

Args ExceptionArgs(const std::exception_ptr& exception) {
    return exception ? Args{Arg::Exception(exception)} : Args{};
}

} // namespace

const Ref<IQdLogger>& QdLog::Null() {
    // Never destroyed, as the registry is not; held here, so that asking for it touches no count.
    static const auto* const null = new Ref<IQdLogger>(NullLogger::Instance());
    return *null;
}

LogSeverity QdLog::DefaultSeverity() {
    return Registry().DefaultSeverity;
}

Ref<IQdLogger> QdLog::GetForTag(std::string_view tag) {
    return KnownTargets::Instance().LoggerOf(tag);
}

Ref<IQdLogger> QdLog::GetForType(const std::type_info& type) {
    return KnownTargets::Instance().LoggerOf(type);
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
    {
        const std::lock_guard lock(Registry().Mutex);
        dropped.swap(Registry().ByTag);
        ++Registry().TagChanges;
    }
    KnownTargets::Instance().Forget();
}

} // namespace Quandrel
