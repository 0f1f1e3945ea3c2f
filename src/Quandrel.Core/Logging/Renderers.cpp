/*
 * Turns log entries into text, for a log file and for the standard streams. Both routes parse the
 * arguments once, fill the message template from them, and put a lead of prefix and preamble in
 * front. Argument lines follow, indented by the width of that lead, and exceptions come last. The
 * file base class counts its renders, so that a banner precedes the first one, and leaves the
 * layout to OnRender.
 */
#include "Quandrel.Core/Logging/Renderers.h"

#include "Quandrel.Core/Environment/QdEnv.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Core/Text/Strings.h"

#include <ostream>
#include <utility>

namespace Quandrel {

namespace {

// A prefix of nothing but whitespace is dropped, while any other is kept exactly as given, with no
// separator added before the preamble.
std::string LeadOf(const LogLineOptions& options, const std::string& preamble) {
    return (IsNullOrWhitespace(options.CustomPrefix) ? "" : options.CustomPrefix) + (options.LogPreamble ? preamble : "");
}

std::string IndentUnder(std::string_view lead) {
    return std::string(CharCount(lead), ' ');
}

// Only floats take the given culture: files pass the invariant one, the standard streams the
// current one.
std::string TextOf(const Arg& arg, const Culture& floatCulture) {
    if (const auto* time = arg.Value.TryGet<DateTime>()) {
        return time->ToIso8601(3);
    }
    return arg.Value.TryGet<float>() != nullptr ? arg.Value.ToString({}, floatCulture) : arg.AsString();
}

std::string ArgLines(const ArgsParser& parser, std::string_view leftPad, bool sortByName, const Culture& floatCulture) {
    std::string lines;
    const auto addLine = [&](const Arg& arg) {
        lines += std::string(leftPad) + "⎿ " + arg.Name + ':' + parser.PaddingForName(arg.Name) + ' ' +
                 TextOf(arg, floatCulture) + '\n';
    };
    // Exceptions are left out because both renderers write them separately, after the arguments.
    parser.ForEach(addLine, {.IncludeExceptions = false, .SortByName = sortByName});
    return lines;
}

} // namespace

void FileLogRendererBase::Render(const LogEntry& entry, std::ostream& writer) {
    // The count rises before OnRender is called, so IsFirstRender, which tests for 1, holds during
    // the first render. A subclass that sets the count back to 0 gets the banner again at the next
    // entry.
    if (renderCount++ == 0) {
        WriteBanner(writer, entry.Timestamp, entry.LoggerSource);
    }

    const ArgsParser parser(entry.Args);
    OnRender(entry, parser, MessageTemplater::Fill(entry.Message, parser), writer);
}

// The time shown is that of the entry which caused the banner, not the clock's.
void FileLogRendererBase::WriteBanner(std::ostream& writer, DateTime timestamp, std::string_view loggerSource) {
    const std::string rule(107, '*');
    const std::string title =
        FormatInvariant("{0:yyyy-MM-dd HH:mm:ss.fff} Initialising {1} for v{2} on {3} ({4})", timestamp, loggerSource,
                        QdEnv::GetString("QD_VERSION", "0.0.0.0"), QdEnv::GetString("QD_HOSTNAME", "not_set"),
                        QdEnv::GetString("QD_DEVICEMODEL", "not_set"));
    writer << rule << '\n' << title << '\n' << rule << "\n\n";
}

void FileLogRendererBase::WriteArgs(const ArgsParser& parser, std::ostream& writer, std::string_view leftPad, bool sortByName) {
    writer << ArgLines(parser, leftPad, sortByName, Culture::Invariant);
    // With exceptions present the blank line is left to WriteExceptions, which starts each text
    // with one.
    if (parser.Exceptions().empty()) {
        writer << '\n';
    }
}

// Numbers the texts from 1 against the parser's total, so the second of three starts with "2/3 :
// ".
void FileLogRendererBase::WriteExceptions(const ArgsParser& parser, std::ostream& writer) {
    int number = 0;
    for (const std::string& text : parser.ExceptionTexts()) {
        writer << FormatInvariant("\n{0}/{1} : {2}\n", ++number, parser.Exceptions().size(), text) << '\n';
    }
}

DefaultFileLogRenderer::DefaultFileLogRenderer(LogLineOptions options, CustomPreambleCollector customPreamble)
    : options(std::move(options)), customPreamble(std::move(customPreamble)) {}

void DefaultFileLogRenderer::OnRender(const LogEntry& entry, const ArgsParser& parser, const std::string& templatedMessage,
                                      std::ostream& writer) {
    const std::string lead = LeadOf(options, PreambleOf(entry, parser));
    writer << lead << templatedMessage << '\n';

    // Without the check for empty arguments, WriteArgs would still add its blank line after a
    // plain message.
    if (options.LogArgs && !entry.Args.empty()) {
        WriteArgs(parser, writer, IndentUnder(lead), false);
    }
    WriteExceptions(parser, writer);
}

// The collector is asked even when LogPreamble is off, as LeadOf gets the finished preamble. An
// empty string from it counts as a preamble; only nullopt brings the standard one.
std::string DefaultFileLogRenderer::PreambleOf(const LogEntry& entry, const ArgsParser& parser) const {
    const std::optional<std::string> custom = customPreamble ? customPreamble(entry, parser) : std::nullopt;
    return custom.value_or(
        FormatInvariant("{0:yyyy-MM-dd HH:mm:ss.fff} [{1,3}] {2,-9} ", entry.Timestamp, entry.ThreadId, entry.Severity));
}

void DefaultStdIOLogRenderer::Render(const LogEntry& entry, std::ostream& output, std::ostream& error) {
    const ArgsParser parser(entry.Args);
    const std::string lead =
        LeadOf(options, FormatInvariant("{0:HH:mm:ss.fff} [{1,3}] {2,-9}  ", entry.Timestamp, entry.ThreadId, entry.Severity));

    // Message and arguments are gathered in one string, so that they go to the same stream in a
    // single insertion.
    std::string lines = lead + MessageTemplater::Fill(entry.Message, parser) + '\n';
    if (options.LogArgs) {
        lines += ArgLines(parser, IndentUnder(lead), true, Culture::Current());
    }
    (entry.Severity < LogSeverity::Error ? output : error) << lines;

    for (const std::string& text : parser.ExceptionTexts()) {
        error << text + '\n';
    }
}

} // namespace Quandrel
