/*
 * Turns log entries into JSON on the logging thread, queues them and posts them one by one. Append
 * queues an entry and has PostAndRetry run on the main thread; TakeAttempt decides under the mutex
 * whether a post may start, and Post calls PostAndRetry again when it ends. Each finished post
 * thus pulls the next entry, which is how the queue drains when no new entry arrives. The mutex
 * guards the queue and both counters, while the enabled flag is atomic because WillLog reads it
 * without the lock.
 */
#include "Quandrel.Games.Core.Engine/Diagnostics/TelemetryLogAppender.h"

#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Games.Core.Engine/Screen/DeviceScreen.h"
#include "Quandrel.Games.Core/Device/DeviceInfo.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <iostream>
#include <utility>

namespace Quandrel::Games {

namespace {

constexpr int MaxInFlight = 4;
constexpr int MaxPosts = 20; // the attempt at which the appender disables itself
constexpr TimeSpan RequestTimeout = QdTime::Secs(5);

/// The fraction of the second without its trailing zeros.
std::string TimeText(DateTime time) {
    return time.ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK", Culture::Invariant);
}

// Tries the types from left to right and gives the value as the first one it holds, or nothing
// when the list runs out.
template <class T, class... Others>
std::optional<Json> PlainValueOf(const ArgValue& value) {
    if (const T* held = value.TryGet<T>()) {
        return Json(*held);
    }
    if constexpr (sizeof...(Others) > 0) {
        return PlainValueOf<Others...>(value);
    }
    return std::nullopt;
}

// Null, enums and times are dealt with first. Enums go out as their number, and what fits none of
// the plain types ends up as culture-independent text.
Json ValueOf(const ArgValue& value) {
    if (value.IsNull()) {
        return nullptr;
    }
    if (value.IsEnum()) {
        return Json::Parse(value.ToString("d"));
    }
    if (const auto* time = value.TryGet<DateTime>()) {
        return TimeText(*time);
    }
    return PlainValueOf<bool, int, std::int64_t, float, double>(value).value_or(value.ToString({}, Culture::Invariant));
}

/// Exceptions are given by their full text.
Json ListOf(const Args& args) {
    Json list = Json::Array();
    for (const Arg& arg : args) {
        list.Add(Json::Object({{"Name", arg.Name}, {"Value", ValueOf(arg.Value)}}));
    }
    return list;
}

} // namespace

TelemetryLogAppender::TelemetryLogAppender(const Ref<IScope>& scope, Settings chosen, std::optional<LogSeverity> severity)
    : AppenderBase(scope, severity), settings(std::move(chosen)), client(Make<HttpClient>(settings.Handler, RequestTimeout)) {}

void TelemetryLogAppender::Append(const LogEntry& entry) {
    if (!WillLog(entry)) {
        return;
    }

    // Built before the lock is taken, so the user id callback never runs under the mutex and the
    // data describes the moment of logging, not of posting.
    Json dto = Create_EntryDto(entry);
    {
        const std::lock_guard lock(mutex);
        entryQueue.push_back(std::move(dto));
    }

    if (MainThread::IsCurrent()) {
        PostAndRetry();
    } else {
        // The queue already holds the entry, so the posted call carries no data and takes
        // whichever entry is then at the front.
        MainThread::Post(Bind(this, &TelemetryLogAppender::PostAndRetry));
    }
}

Json TelemetryLogAppender::Create_EntryDto(const LogEntry& entry) const {
    Args plain;
    Args exceptions;
    // Both outputs keep the order of the entry's arguments.
    std::ranges::partition_copy(entry.Args, std::back_inserter(exceptions), std::back_inserter(plain), &Arg::IsException);
    // Moves the argument named "Exception" to the front and keeps the others in order: A, B,
    // Exception becomes Exception, A, B. Without such an argument nothing moves.
    if (const auto chief = std::ranges::find(exceptions, "Exception", &Arg::Name); chief != exceptions.end()) {
        std::rotate(exceptions.begin(), chief, std::next(chief));
    }

    return Json::Object({
        {"Args", ListOf(plain)},
        {"Exceptions", ListOf(exceptions)},
        {"Message", entry.FilledMessage()},
        {"Meta", CreateMeta()},
        {"Severity", EnumName(entry.Severity)},
        {"ThreadId", entry.ThreadId},
        {"Timestamp", TimeText(entry.Timestamp.WithKind(DateTimeKind::Utc))},
    });
}

Json TelemetryLogAppender::CreateMeta() const {
    const Ref<DeviceInfo>& info = DeviceInfo::Instance();
    // Entries can be logged before the device info exists. The texts are then null and the numbers
    // those of a default DeviceFacts.
    const DeviceFacts device = info ? DeviceFacts(*info) : DeviceFacts();
    const auto text = [&info](const std::string& fact) { return info ? Json(fact) : Json(); };
    const Ref<DeviceScreen>& screen = DeviceScreen::Instance();
    const std::optional<std::string> userId = settings.GetUserId ? settings.GetUserId() : std::nullopt;

    // The entry's id is not drawn from the game's generator: logging must not change a seeded match.
    return Json::Object({
        {"DeviceId", text(device.DeviceId)},
        {"DeviceModel", text(device.DeviceModel)},
        {"EntryId", to_string(boost::uuids::random_generator()())},
        {"GraphicsMemorySize", device.GraphicsMemorySize},
        {"MaxTextureSize", device.MaxTextureSize},
        {"Os", text(device.OperatingSystem)},
        {"Platform", text(device.Platform)},
        {"ProcessorCount", device.ProcessorCount},
        {"ProcessorFrequency", device.ProcessorFrequency},
        {"ProcessorType", text(device.ProcessorType)},
        {"RefreshRate", screen ? screen->RefreshRate : 0},
        {"ReleaseNumber", settings.Version.Release},
        {"ScreenDpi", device.ScreenDpi},
        {"SystemMemorySize", device.SystemMemorySize},
        {"UserId", userId ? Json(*userId) : Json()},
        {"Version", settings.Version.ToFourSegmentString()},
    });
}

std::optional<Json> TelemetryLogAppender::TakeAttempt() {
    const std::lock_guard lock(mutex);
    // At the limit the entry simply stays queued, and the next post to finish comes back for it.
    // Such calls do not count as attempts.
    if (entryQueue.empty() || inFlightCount >= MaxInFlight) {
        return std::nullopt;
    }
    // The count is never reset. Attempts 1 to 19 each give an entry; the 20th turns the appender
    // off and drops whatever is still queued.
    if (++sessionCount >= MaxPosts) {
        enabled = false;
        entryQueue.clear();
        return std::nullopt;
    }

    ++inFlightCount;
    Json entry = std::move(entryQueue.front());
    entryQueue.pop_front();
    return entry;
}

void TelemetryLogAppender::PostAndRetry() {
    if (std::optional<Json> entry = TakeAttempt()) {
        Post(std::move(*entry)).DiscardOutcome();
    }
}

Task<> TelemetryLogAppender::Post(Json entry) {
    try {
        HttpRequest request = HttpRequest::PostJson(settings.Uri, entry.Dump());
        request.Headers.Add("qd-api-key", settings.ApiKey);
        co_await client->SendAsync(std::move(request));
    } catch (...) {
        // Goes to the error stream, since an entry logged here could come back to this appender.
        // The failed entry is not queued again.
        std::cerr << "Unable to write to telemetry logging.\n";
    }

    {
        // The slot must be given back after a failure too, or four failures would block all
        // further posts. The lock ends before PostAndRetry, which takes the same mutex.
        const std::lock_guard lock(mutex);
        --inFlightCount;
    }
    PostAndRetry();
}

} // namespace Quandrel::Games
