/*
 * Writes a log entry to the engine's console as a message with its arguments listed below,
 * followed by each exception as an entry of its own. A counter is raised for the duration, so that
 * code running inside the console call can ask IsWriting whether the text comes from here.
 */
#include "Quandrel.Games.Core.Engine/Diagnostics/EngineConsoleLogAppender.h"

#include "Engine/Platform/Console.h"
#include "Engine/Runtime.h"
#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Logging/ArgsParser.h"
#include "Quandrel.Core/Time/Clock.h"

#include <string>

namespace Quandrel::Games {

namespace {

using Engine::Console::Kind;

// Counts instead of flagging, so that the end of a nested write does not hide the outer one. Each
// thread sees only its own writes.
thread_local int entriesBeingWritten = 0;

struct Writing {
    // Paired with the destructor, which lowers the count even if writing throws.
    Writing() { ++entriesBeingWritten; }
    ~Writing() { --entriesBeingWritten; }
};

Kind LevelOf(LogSeverity severity) {
    // Relies on the order of the severities: below Warning is a message, from Warning to just
    // below Error a warning, the rest errors.
    if (severity < LogSeverity::Warning) {
        return Kind::Message;
    }
    return severity < LogSeverity::Error ? Kind::Warning : Kind::Error;
}

std::int64_t FrameNumber() {
    // The thread is checked first, so other threads never touch the scene; they get -1.
    return MainThread::IsCurrent() && Engine::Runtime::Exists() ? Engine::Scene::Current().FrameCount() : -1;
}

void DoLog(Kind level, const LogEntry& entry) {
    const std::int64_t frame = FrameNumber();
    Args args{Arg::Long("FrameCount", frame), Arg::String("Timestamp", UtcClock::Now().ToLocalTime().ToString("HH:mm:ss.fff"))};
    args.insert(args.end(), entry.Args.begin(), entry.Args.end());
    const ArgsParser parser(args);

    std::string text = Format("[{0}] {1}\n", frame, MessageTemplater::Fill(entry.Message, parser));
    parser.ForEach(
        [&](const Arg& arg) { text += Format("{0}:{1} {2}\n", arg.Name, parser.PaddingForName(arg.Name), arg.AsString()); },
        {.IncludeExceptions = false, .SortByName = false});
    if (!parser.Exceptions().empty()) {
        text += Format("\nplus {0} exception(s) following separately...", parser.Exceptions().size());
    }

    Engine::Console::Write(level, text);
    for (const std::string& exception : parser.ExceptionTexts()) {
        Engine::Console::Write(Kind::Exception, exception);
    }
}

} // namespace

bool EngineConsoleLogAppender::IsWriting() {
    return entriesBeingWritten > 0;
}

void EngineConsoleLogAppender::Append(const LogEntry& entry) {
    if (WillLog(entry)) {
        const Writing writing;
        DoLog(LevelOf(entry.Severity), entry);
    }
}

} // namespace Quandrel::Games
