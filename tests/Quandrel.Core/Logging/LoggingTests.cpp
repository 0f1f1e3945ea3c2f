/*
 * Tests loggers from registration and look-up down to the text that appenders write, and then
 * results, errors and debug contexts. Most logging tests register an appender under a scope
 * through QdLog::Admin, log through a logger that a look-up gives, and read back what the appender
 * recorded. The registry and the default logger are shared by the whole process, so a test has to
 * end its scope, or clear the default, before another can count on finding nothing. The rendering
 * tests pass entries with a fixed time and thread straight to an appender or renderer, so that
 * whole lines can be compared.
 */
#include "Quandrel.Core/Diagnostics/DebugContext.h"
#include "Quandrel.Core/Diagnostics/QdDebug.h"
#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Errors/Result.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Logging/Appenders.h"
#include "Quandrel.Core/Logging/LogContext.h"
#include "Quandrel.Core/Logging/TryOrLog.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"

#include <boost/describe/class.hpp>
#include <gmock/gmock.h>

#include <functional>
#include <sstream>
#include <tuple>

namespace Quandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The description below the struct lets PropertiesOf list Status and Reason by name. Where stands
// for any calling method whose name QdDebug::Here has to find.
struct Reply {
    int Status = 0;
    std::string Reason;

    static std::string Where() { return QdDebug::Here(); }
};
BOOST_DESCRIBE_STRUCT(Reply, (), (Status, Reason))

/// Looked up by type by no other test.
struct Bout {};

// Fails on each append, to show what a logger does when one of its appenders throws.
struct BrokenAppender final : AppenderBase {
    BrokenAppender() : AppenderBase(nullptr, LogSeverity::Debug) {}
    void Append(const LogEntry&) override { throw std::runtime_error("disk full"); }
};

// Gives each argument as name=value in the order it is held, so that a comparison with ElementsAre
// checks names, values, order and number at once.
std::vector<std::string> Texts(const Args& args) {
    std::vector<std::string> texts;
    for (const Arg& arg : args) {
        texts.push_back(arg.Name + '=' + arg.AsString());
    }
    return texts;
}

/// Whether an entry logged through a logger just found reaches the appender.
bool Reaches(const Ref<IQdLogger>& found, const Ref<Testing::RecordingAppender>& appender) {
    // The appender keeps what earlier calls logged, so only growth counts. A logger that has ended
    // or was never registered leaves the number as it was.
    const std::size_t before = appender->Entries().size();
    found->Warning("served");
    return appender->Entries().size() > before;
}

void RegisterUnder(const Ref<IScope>& scope, const Ref<Testing::RecordingAppender>& appender,
                   const QdLog::Admin::Targets& targets) {
    // Debug lets the warning that Reaches logs through, so a missing entry can only mean that the
    // look-up did not lead here.
    QdLog::Admin::Register(scope, {appender}, "game", LogSeverity::Debug, targets);
}

/// Two registrations that a look-up can find, made one after the other and ended in either order.
struct TwoRegistrations {
    QdLog::Admin::Targets First;
    QdLog::Admin::Targets Second;
    bool SecondHidesFirst = false; ///< Else entries reach both while both are registered.
    bool FirstEndsFirst = false;
};

/// What `find` comes to as the registrations come and go, asked anew at each step: none, the first, the second (and the
/// first unless hidden), the one left once the other has ended, none; then, with the second's targets registered again, the
/// registry reset and another registered: none between the two, the new one alone after, and none once its scope has ended.
void ExpectTheLookUpToFollow(const std::function<Ref<IQdLogger>()>& find, const TwoRegistrations& two) {
    const auto first = Make<Testing::RecordingAppender>();
    const auto second = Make<Testing::RecordingAppender>();
    const auto firstScope = Make<Scope>();
    const auto secondScope = Make<Scope>();

    // Holds only if nothing is registered for this target yet, so each caller needs a type or tag
    // that is free when its test starts.
    EXPECT_EQ(find(), QdLog::Null());
    RegisterUnder(firstScope, first, two.First);
    EXPECT_TRUE(Reaches(find(), first));
    RegisterUnder(secondScope, second, two.Second);
    EXPECT_TRUE(Reaches(find(), second));
    // Without hiding, one look-up leads to both registrations, and the same warning is recorded by
    // each appender.
    EXPECT_EQ(Reaches(find(), first), !two.SecondHidesFirst);

    // Ties references, so the names stand for the scopes and appenders above. With FirstEndsFirst,
    // ending is firstScope, ended is first and left is second; otherwise the roles are swapped.
    const auto& [ending, ended, left] =
        two.FirstEndsFirst ? std::tie(firstScope, first, second) : std::tie(secondScope, second, first);
    ending->Dispose();
    // The look-up has to be made again here: the survivor must be found even if an earlier answer
    // was the registration that has just ended.
    EXPECT_TRUE(Reaches(find(), left));
    EXPECT_FALSE(Reaches(find(), ended));
    (two.FirstEndsFirst ? secondScope : firstScope)->Dispose();
    EXPECT_EQ(find(), QdLog::Null());

    const auto beforeReset = Make<Testing::RecordingAppender>();
    const auto afterReset = Make<Testing::RecordingAppender>();
    const auto lastScope = Make<Scope>();
    RegisterUnder(lastScope, beforeReset, two.Second);
    EXPECT_TRUE(Reaches(find(), beforeReset));
    // Resets while lastScope is still alive, so the registration goes without its scope ending.
    // The same scope then takes the next one, and disposing it must end that one too.
    QdLog::Admin::Reset();
    EXPECT_EQ(find(), QdLog::Null());
    RegisterUnder(lastScope, afterReset, two.Second);
    EXPECT_TRUE(Reaches(find(), afterReset));
    EXPECT_FALSE(Reaches(find(), beforeReset));
    lastScope->Dispose();
    EXPECT_EQ(find(), QdLog::Null());
}

LogEntry Entry(LogSeverity severity, std::string message, Args args = {}) {
    // Fixes the time at 13:45:12.345 and the thread at 7, which the expected texts below show as
    // "13:45:12.345 [  7]".
    return {"game", DateTime::Utc(2024, 5, 1, 13, 45, 12).AddMilliseconds(345), 7, severity, std::move(message), std::move(args)};
}

TEST(LoggingTest, ATaggedLoggerCollectsExpandsAndFiltersUntilItsScopeEnds) {
    const auto scope = Make<Scope>();
    const auto appender = Make<Testing::RecordingAppender>();
    // Gives an id of 0 that the entry's own id is meant to override.
    const ArgCollector collect = [] { return Args{Arg::Int("frameCount", 1), Arg::Int("id", 0)}; };
    QdLog::Admin::Register(scope, {appender}, "game", LogSeverity::Warning, {{"Shop"}, {&typeid(Reply)}, collect});

    const auto logger = QdLog::GetForTag("Shop");
    logger->Info("filtered");
    // Explode turns the reply into one argument for each property, named reply.Status and
    // reply.Reason. The argument with an empty name is dropped, and id=9 replaces the collected
    // id=0, so id appears once, after the reply.
    logger->Warning("kept", {Arg::Explode("reply", PropertiesOf(Reply{404, "gone"})), Arg::Int("id", 9), Arg::Int("", 2)});
    EXPECT_NE(QdLog::GetForType<Reply>(), QdLog::Null());

    scope->Dispose();
    // The logger was found before its scope ended and is still held, but it must no longer pass
    // anything on.
    logger->Error("too late");

    EXPECT_EQ(QdLog::GetForTag("Shop"), QdLog::Null());
    ASSERT_EQ(appender->Entries().size(), 1U);
    EXPECT_THAT(Texts(appender->Entries()[0].Args),
                ElementsAre("frameCount=1", "reply.Status=404", "reply.Reason=gone", "id=9", "_loggerTag=Shop"));
}

// The type's registration comes second and ends first, so the look-up has to move from the short
// name to the type and back again.
TEST(LoggingTest, ATypeFindsTheLoggerRegisteredForItNowWhateverItFoundBefore) {
    // One registered for the type itself hides one for its short name while both are there.
    ExpectTheLookUpToFollow(
        [] { return QdLog::GetForType<Bout>(); },
        {.First = {{ShortNameOf(typeid(Bout))}, {}, {}}, .Second = {{}, {&typeid(Bout)}, {}}, .SecondHidesFirst = true});
}

TEST(LoggingTest, ATagFindsTheLoggersRegisteredUnderItNowWhateverItFoundBefore) {
    // Asked by a tag made anew each time, so that it is found by its text rather than where the text lies.
    ExpectTheLookUpToFollow([] { return QdLog::GetForTag(std::string("Ral") + "ly"); },
                            {.First = {{"Rally"}, {}, {}}, .Second = {{"Rally"}, {}, {}}, .FirstEndsFirst = true});
}

TEST(LoggingTest, AnEntryThatNoLoggerTakesMakesNoArgumentsAndCollectsNone) {
    const auto scope = Make<Scope>();
    const auto appender = Make<Testing::RecordingAppender>();
    int collected = 0;
    // Counts how often the logger collects. Collecting may cost something, so it has to wait until
    // an entry is known to pass the severity.
    const ArgCollector collect = [&collected] {
        ++collected;
        return Args{};
    };
    QdLog::Admin::Register(scope, {appender}, "game", LogSeverity::Warning, {{"Match"}, {}, collect});
    const auto logger = QdLog::GetForTag("Match");
    int made = 0;
    const auto make = [&made](int id) {
        // Copies id, since the maker is called after make has returned, while made refers to the
        // counter of the test.
        return [&made, id] {
            ++made;
            return Args{Arg::Int("id", id)};
        };
    };

    logger->Info("filtered", make(1));
    logger->Log(LogSeverity::Debug, "filtered", make(2));
    logger->Info("filtered", {Arg::Int("id", 3)});
    logger->Warning("kept", {Arg::Int("id", 4)});
    logger->Log(LogSeverity::Error, "kept", make(5));
    // No logger is registered under this tag, so the entry is lost and its maker must not run.
    QdLog::GetForTag("nobody")->Info("lost", make(6));

    EXPECT_FALSE(logger->Takes(LogSeverity::Info));
    EXPECT_TRUE(logger->Takes(LogSeverity::Warning));
    EXPECT_FALSE(QdLog::Null()->Takes(LogSeverity::Emergency));
    // Only make(5) belongs to an entry that is kept; makers 1, 2 and 6 are never called. Arguments
    // 3 and 4 are passed ready made and do not count. The collector ran for the two kept entries,
    // 4 and 5.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(collected, 2);
    ASSERT_EQ(appender->Entries().size(), 2U);
    EXPECT_THAT(Texts(appender->Entries()[1].Args), ElementsAre("id=5", "_loggerTag=Match"));
    scope->Dispose();
    // Once the scope has ended, even the highest severity asked about here is refused by a logger
    // that is still held.
    EXPECT_FALSE(logger->Takes(LogSeverity::Emergency));
}

TEST(LoggingTest, TheDefaultLoggerTakesWhatItsSeverityLetsThroughAndNoneTakesAnythingWithoutOne) {
    const auto scope = Make<Scope>();
    QdLog::Admin::SetDefaultLogger(
        QdLog::Admin::Register(scope, {Make<Testing::RecordingAppender>()}, "game", LogSeverity::Warning, {}));
    EXPECT_FALSE(QdLog::Takes(LogSeverity::Info));
    EXPECT_TRUE(QdLog::Takes(LogSeverity::Warning));

    // Clears the default that the process shares, which would otherwise stay in place for later
    // tests.
    QdLog::Admin::SetDefaultLogger(nullptr);
    EXPECT_FALSE(QdLog::Takes(LogSeverity::Emergency));
}

TEST(LoggingTest, AStepsFailureIsLoggedAsAnErrorAndItsTextMadeOnlyOnceTheStepHasFailed) {
    const Testing::LogCapture log;
    int made = 0;
    const auto failure = [&made](std::string_view what) {
        // The view is kept beyond the call, which works because each caller passes a string
        // literal.
        return [&made, what] {
            ++made;
            return "Unable to " + std::string(what) + '.';
        };
    };
    // The return type must be written out: a body that only throws would make it void, and
    // TryOrLog could not give the 0 expected below.
    const auto fail = []() -> int { throw std::runtime_error("disk full"); };

    EXPECT_EQ(TryOrLog(failure("count"), [] { return 3; }), 3);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(TryOrLog(QdLog::Null(), failure("count again"), fail), 0);
    EXPECT_EQ(TryOrLog(failure("save"), fail), 0);
    EXPECT_EQ(TryOrLog(std::string("Unable to load."), fail), 0);
    // Two failing calls pass a maker, and the text is made even for the null logger, which records
    // nothing. The step that returned 3 never needs its text, and "Unable to load." is passed
    // ready made.
    EXPECT_EQ(made, 2);

    const std::vector<LogEntry> entries = log.Entries();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].Severity, LogSeverity::Error);
    EXPECT_EQ(entries[0].Message, "Unable to save.");
    EXPECT_THAT(entries[0].Args, testing::Contains(testing::Property(&Arg::IsException, true)));
    EXPECT_THAT(log.Messages(), ElementsAre("Unable to save.", "Unable to load."));
}

TEST(LoggingTest, AFailingAppenderIsReportedAndTheOthersStillGetTheEntry) {
    const auto appender = Make<Testing::RecordingAppender>();
    // The broken appender stands first, so the second gets the entry only if the logger carries on
    // after the exception.
    const auto logger =
        Make<QdLogger>(std::vector<Ref<ILogAppender>>{Make<BrokenAppender>(), appender}, "game", LogSeverity::Debug);

    // Capturing has to start before the entry is logged, as the failure is reported on standard
    // error and not through a logger.
    testing::internal::CaptureStderr();
    logger->Error("Saving", {Arg::Int("slot", 2)});

    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Internal QdLogger error whilst appending to BrokenAppender.\nstd.runtime_error: disk full\n"
              "The log entry that triggered this error was:\nError: 'Saving'\nArgs:\nslot = 2\n");
    EXPECT_EQ(appender->Entries().size(), 1U);
}

TEST(LoggingTest, TemplatesAreFilledByExactName) {
    const Args args{Arg::Int("count", 1234567), Arg::String("label", "ab"), Arg::String("blank", " "), Arg::Bool("on", true)};
    // N0 groups the digits of a number, and a width of -4 pads on the right, 4 on the left. Text
    // ignores a format it has no use for, so {label:N0} gives ab. Names differ by case, and a name
    // that is missing or whose value is blank stays in braces without its format: {missing:N0}
    // becomes {missing}. Positions such as {0} are not filled.
    const std::pair<const char*, const char*> cases[] = {
        {"{count:N0} {on}", "1,234,567 True"},
        {"[{label,-4}|{label,4}]", "[ab  |  ab]"},
        {"{label:N0} {label,x}", "ab ab"},
        {"{Label} {missing:N0} {blank} {0}", "{Label} {missing} {blank} {0}"},
    };

    for (const auto& [message, filled] : cases) {
        EXPECT_EQ(Entry(LogSeverity::Info, message, args).FilledMessage(), filled);
    }
    // Text that reads as a whole number converts, but 4.2 is not cut down to 4: it gives the
    // fallback, -1.
    EXPECT_EQ(Arg::String("n", "42").AsInt(), 42);
    EXPECT_EQ(Arg::Float("n", 4.2f).AsInt(-1), -1);
}

TEST(LoggingTest, AnAbsentTextStaysNull) {
    EXPECT_TRUE(Arg::String("n", std::optional<std::string>()).Value.IsNull());
    // The cast makes this a null C string, which must be told apart from the empty text below it.
    EXPECT_TRUE(Arg::String("n", static_cast<const char*>(nullptr)).Value.IsNull());
    EXPECT_FALSE(Arg::String("n", "").Value.IsNull());
    // An optional that holds 0 is not absent, and its value is kept as the text "0".
    EXPECT_EQ(Arg::String("n", std::optional(0)), Arg::String("n", "0"));
}

TEST(LoggingTest, TheFileStartsWithABannerAndIsClosedWithItsScope) {
    const Testing::TemporaryFolder folder;
    const auto appender = Make<FileLogAppender>(nullptr, folder.Path() / "logs", "game.log", LogSeverity::Info);
    // Takes the folder away after the appender was made, so that the first append has to create
    // it. Removing throws if the folder holds anything, so no log file may have been written yet.
    std::filesystem::remove(folder.Path() / "logs");

    appender->Append(Entry(LogSeverity::Warning, "No {path}.", {Arg::String("path", "a"), Arg::Int("_loggerTag", 1)}));
    appender->Append(Entry(LogSeverity::Error, "Failed.", {Arg::Exception(std::make_exception_ptr(QdException("why")))}));
    appender->Dispose();
    // An append after Dispose is ignored and must not open the file again, as the comparison of
    // the whole text shows.
    appender->Append(Entry(LogSeverity::Error, "too late"));

    const std::string rule = std::string(107, '*') + '\n';
    // The banner carries the time of the first entry, not the current one. The path argument fills
    // the message and is also listed below it, whereas _loggerTag is left out.
    EXPECT_EQ(QdFile::ReadAllText(folder.Path() / "logs/game.log"),
              rule + "2024-05-01 13:45:12.345 Initialising game for v0.0.0.0 on not_set (not_set)\n" + rule +
                  "\n2024-05-01 13:45:12.345 [  7] Warning   No a.\n" + std::string(40, ' ') + "⎿ path:       a\n\n" +
                  "2024-05-01 13:45:12.345 [  7] Error     Failed.\n\n1/1 : Quandrel.QdException: why\n\n");
}

TEST(LoggingTest, TheConsoleSortsArgumentsAndSendsExceptionsToStandardError) {
    std::ostringstream output;
    std::ostringstream error;
    const Args args{Arg::Int("id", 1), Arg::Int("code", 2), Arg::Exception("e", std::make_exception_ptr(QdException("why")))};

    // The info entry goes to output with the custom prefix in place of the preamble, while its
    // exception goes to error. The other arguments are sorted by name, code before id, and padded
    // so that their values line up.
    DefaultStdIOLogRenderer({.LogPreamble = false, .CustomPrefix = "> "})
        .Render(Entry(LogSeverity::Info, "Hi", args), output, error);
    // An entry of severity Error goes to the error stream as a whole, here with the default
    // preamble.
    DefaultStdIOLogRenderer().Render(Entry(LogSeverity::Error, "Oh"), output, error);

    EXPECT_EQ(output.str(), "> Hi\n  ⎿ code: 2\n  ⎿ id:   1\n");
    EXPECT_EQ(error.str(), "Quandrel.QdException: why\n13:45:12.345 [  7] Error      Oh\n");
}

/// Counts the times that its text is asked for.
class CountedException : public QdException {
public:
    CountedException(int& asked, std::exception_ptr cause) : QdException("net", std::move(cause)), asked(asked) {}

    const char* what() const noexcept override {
        ++asked;
        return QdException::what();
    }

private:
    // A reference, because make_exception_ptr copies the exception: each copy then counts in the
    // same int, which has to outlive them. It also lets the const what() count.
    int& asked;
};

TEST(LoggingTest, AnExceptionsTextIsFoundOnceForEveryoneWhoWritesIt) {
    int asked = 0;
    const auto exception = std::make_exception_ptr(CountedException(asked, std::make_exception_ptr(QdException("edge"))));
    const LogEntry entry = Entry(LogSeverity::Error, "Lost: {e}", {Arg::Exception("e", exception)});
    // Copied before any text was asked for, so the count below also shows that an entry and its
    // copy share the text once it is found.
    const LogEntry copy = entry;
    const std::string text = FullTextOf(exception);
    ASSERT_THAT(text, testing::EndsWith("CountedException: net ---> Quandrel.QdException: edge"));
    // FullTextOf has just asked for the text itself; only what the entries ask from here on is
    // counted.
    asked = 0;

    std::ostringstream output;
    std::ostringstream error;
    DefaultStdIOLogRenderer({.LogPreamble = false, .LogArgs = false}).Render(copy, output, error);
    EXPECT_EQ(entry.FilledMessage(), "Lost: " + text);
    EXPECT_EQ(copy.Args.at(0).AsString(), text);
    EXPECT_EQ(error.str(), "Lost: " + text + "\n" + text + "\n");
    // The text is written four times, twice in filled messages, once as an argument and once on
    // its own line, yet what() is called once.
    EXPECT_EQ(asked, 1);
}

TEST(ResultTest, CarriesAValueOrAnErrorThatCanBeLogged) {
    // A value of 0 is a success like any other and must not be taken for a failure.
    const Result<int> zero = 0;
    const Result<int> failed = Error{.Code = "offline", .Message = "No network.", .IsTransient = true};
    const auto describe = [](const Result<int>& result) {
        return result.Match([](int value) { return std::to_string(value); }, [](const Error& error) { return error.Code; });
    };

    EXPECT_EQ(describe(zero) + describe(failed), "0offline");
    EXPECT_THROW(failed.Value(), std::bad_optional_access);
    EXPECT_EQ(zero.ToString(), "Success { IsFailure = False, IsSuccess = True, Value = 0 }");
    // The exception and meta that were not set are still listed, each as a dash, so an error gives
    // the same five names.
    EXPECT_THAT(Texts(failed.Error().ToLogArgs()), ElementsAre("error_code=offline", "error_message=No network.",
                                                               "is_transient=True", "error_exception=-", "error_meta=-"));
}

TEST(QdDebugTest, NamesTheCallerAndConvertsContextValues) {
    DebugContext context;
    context.Set("n", ArgValue(std::string("42")));

    EXPECT_EQ(Reply::Where(), "Reply.Where");
    // The type of the fallback decides what the value is converted to, so the text "42" comes back
    // as the number 42. The fallback itself is only for a name that is not set, as with 7 below.
    EXPECT_EQ(context.Get("n", 0), 42);
    EXPECT_EQ(context.Get("other", 7), 7);
    // A value that is there but cannot be converted throws instead of giving the fallback, and the
    // message names both the key and the wanted type.
    EXPECT_THAT([&] { context.Get("n", DateTime()); },
                testing::ThrowsMessage<QdException>(HasSubstr("'n' to type 'Quandrel.DateTime'")));
}

} // namespace
} // namespace Quandrel
