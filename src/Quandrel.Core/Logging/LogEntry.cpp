/*
 * Builds the entry that appenders receive, cleaning its arguments once on construction so that
 * each name is unique when there are several. Filling the message then needs no rule for
 * duplicates, because a lookup by name finds at most one match among them.
 */
#include "Quandrel.Core/Logging/LogEntry.h"

#include "Quandrel.Core/Logging/ArgsParser.h"
#include "Quandrel.Core/Text/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Quandrel {

namespace {

Args CleanUp(Args args) {
    if (args.size() < 2) {
        return args;
    }

    Args kept;
    for (auto arg = args.begin(); arg != args.end(); ++arg) {
        // Searches only the arguments after this one, so the last of equal names wins: a=1, b=2,
        // a=3 leaves b=2, a=3. Moving earlier elements out therefore cannot disturb the search.
        const bool isOverridden = std::ranges::find(std::next(arg), args.end(), arg->Name, &Arg::Name) != args.end();
        if (!isOverridden && !IsNullOrWhitespace(arg->Name)) {
            kept.push_back(std::move(*arg));
        }
    }
    return kept;
}

} // namespace

LogEntry::LogEntry(std::string loggerSource, DateTime timestamp, int threadId, LogSeverity severity, std::string message,
                   Quandrel::Args args)
    : Args(CleanUp(std::move(args))),
      LoggerSource(std::move(loggerSource)),
      Severity(severity),
      Message(std::move(message)),
      ThreadId(threadId),
      Timestamp(timestamp) {}

std::string LogEntry::FilledMessage() const {
    return MessageTemplater::Fill(Message, ArgsParser(Args));
}

std::string LogEntry::ToString() const {
    return fmt::format("LogEntry {{ Args = {}, LoggerSource = {}, Severity = {}, Message = {}, ThreadId = {}, Timestamp = {} }}",
                       ArgValue(Args).ToString(), LoggerSource, EnumName(Severity), Message, ThreadId, Timestamp.ToString());
}

} // namespace Quandrel
