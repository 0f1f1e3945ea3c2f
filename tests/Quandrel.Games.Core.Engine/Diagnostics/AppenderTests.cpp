/*
 * Feeds log entries to the telemetry and console appenders and text to the line writer, then
 * checks what comes out at the far end. For telemetry that end is SlowServer, which records
 * requests and leaves their answers pending until a test completes them, so the number in flight
 * can be counted. An entry logged on the test's own thread is posted at once, while those from
 * other threads are looked for after the next loop frame.
 */
#include "Engine/Platform/Console.h"
#include "Quandrel.Core/Logging/Loggers.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Games.Core.Engine/Diagnostics/EngineConsoleLogAppender.h"
#include "Quandrel.Games.Core.Engine/Diagnostics/LineTextWriter.h"
#include "Quandrel.Games.Core.Engine/Diagnostics/TelemetryLogAppender.h"

#include <gmock/gmock.h>

#include <deque>
#include <ostream>
#include <thread>

namespace Quandrel::Games {
namespace {

using testing::ElementsAre;

/// Answers only when told to.
struct SlowServer final : IHttpHandler {
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken) override {
        Requests.push_back(std::move(request));
        return Answers.emplace_back().Task();
    }

    std::vector<HttpRequest> Requests;
    // Completing an answer can make the appender send its next request from within SetResult. A
    // deque leaves its elements in place when one is added at the end, so the source being
    // completed does not move.
    std::deque<TaskCompletionSource<HttpResponse>> Answers;
};

class TelemetryTest : public testing::Test {
protected:
    Testing::MainLoop loop;
    LocalScope scope;
    Ref<SlowServer> server = Make<SlowServer>();
    Ref<QdLogger> logger = Make<QdLogger>(
        Make<TelemetryLogAppender>(
            scope, TelemetryLogAppender::Settings{server, "https://host/Telemetry-Logger", "key", {1, 2, 3, 4}, {}},
            LogSeverity::Error),
        "test", LogSeverity::Debug);
};

TEST_F(TelemetryTest, AnEntryIsPostedAsJsonWithItsChiefExceptionFirst) {
    const auto failure = std::make_exception_ptr(std::runtime_error("boom"));
    loop.Frame(QdTime::Ms(250));
    // The logger lets this through, as its own level is Debug, but the appender takes entries from
    // Error up.
    logger->Warning("too mild");
    logger->Error("Lost {count}.", {Arg::Int("count", 3), Arg::Exception("cause", failure), Arg::Enum("level", LogSeverity::Info),
                                    Arg::Exception("none", nullptr), Arg::Exception(failure)});

    ASSERT_EQ(server->Requests.size(), 1U);
    const Json body = Json::Parse(server->Requests[0].Body);
    EXPECT_EQ(server->Requests[0].Headers.Find("qd-api-key"), "key");
    // Exceptions leave the arguments for a list of their own, where the unnamed one comes before
    // "cause" although it was given last. A null exception stays here as a plain null.
    EXPECT_EQ(body["Args"].Dump(), R"([{"Name":"count","Value":3},{"Name":"level","Value":200},{"Name":"none","Value":null}])");
    EXPECT_EQ(body["Exceptions"].Items().at(0).Dump(), R"({"Name":"Exception","Value":"std.runtime_error: boom"})");
    EXPECT_EQ(body["Message"].AsString(), "Lost 3.");
    EXPECT_EQ(body["Meta"]["Version"].AsString(), "1.2.3.4");
    // The fraction .25 comes from the frame of 250 ms above.
    EXPECT_EQ(body["Timestamp"].AsString(), "2030-01-07T12:00:00.25Z");
}

TEST_F(TelemetryTest, ABurstFromManyThreadsIsPostedFourAtATimeAndNineteenInAll) {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 30; ++thread) {
        threads.emplace_back([this] { logger->Error("burst"); });
    }
    // Clearing the vector joins the threads, so the 30 entries are logged before the frame runs.
    threads.clear();

    loop.Frame();
    EXPECT_EQ(server->Requests.size(), 4U);
    server->Answers[0].SetResult({.StatusCode = 500});
    // One answer, even a failure, frees a place for one more request.
    EXPECT_EQ(server->Requests.size(), 5U);

    testing::internal::CaptureStderr();
    loop.Run(QdTime::Secs(30));
    logger->Error("late");

    EXPECT_EQ(server->Requests.size(), 19U);
    // The request answered with 500 failed before the capture began, so of 19 failures 18 are
    // caught here.
    EXPECT_EQ(testing::internal::GetCapturedStderr().size(), 18 * std::string("Unable to write to telemetry logging.\n").size());
}

TEST(EngineConsoleLogAppenderTest, WritesTheEntryAtItsLevelAndThenItsExceptions) {
    using Engine::Console::Kind;
    std::vector<std::pair<Kind, std::string>> written;
    Engine::Console::SetListener([&written](Kind kind, const std::string& message) {
        EXPECT_TRUE(EngineConsoleLogAppender::IsWriting());
        written.emplace_back(kind, message);
    });

    const Args args{Arg::Int("id", 7), Arg::Int("_hidden", 1),
                    Arg::Exception(std::make_exception_ptr(std::runtime_error("boom")))};
    Make<EngineConsoleLogAppender>(nullptr, LogSeverity::Debug)->Append({"test", {}, 1, LogSeverity::Warning, "Item {id}", args});
    // The listener refers to the local `written`, so it must be gone before the test returns.
    Engine::Console::SetListener(nullptr);

    // The dots stand for line breaks too. Just two characters fit between the id and the exception
    // count, which leaves no room for _hidden.
    const auto entry =
        testing::MatchesRegex(R"(\[-1\] Item 7.FrameCount: -1.Timestamp:  [0-9:.]+.id:         7..plus 1 exception.*)");
    EXPECT_THAT(written,
                ElementsAre(testing::Pair(Kind::Warning, entry), testing::Pair(Kind::Exception, testing::HasSubstr("boom"))));
}

TEST(LineTextWriterTest, HandsOverWhenAWriteEndsALine) {
    std::vector<std::string> lines;
    LineTextWriter writer([&lines](const std::string& line) { lines.push_back(line); });

    // "a\nb" ends in the middle of a line, so it is held until the single '\n' arrives and goes
    // out as one piece. The "e" is still held at the check.
    std::ostream(&writer) << "a\nb" << 'c' << '\n' << "d\n" << "e";

    EXPECT_THAT(lines, ElementsAre("a\nbc\n", "d\n"));
}

} // namespace
} // namespace Quandrel::Games
